#pragma once

// What the screens that choose a saved run sheet of a date share: the date
// and the number over "&Enter", the screen's action button and "E&xit", and
// the frame with the list of the date's run sheets (F3, or Enter on an empty
// number) below them, shown at the larger size. Each screen says which run
// sheets its list offers, how a typed number is checked and what a chosen
// run sheet enables.

#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace despatchly::runsheet {

class RunsheetNoFrame : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::Label& lblRunsheetDate;
    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblRunsheetNo;
    ui::TextBox& txtRunsheetNo;
    ui::CommandButton& cmdEnter;

protected:
    // The screen's action button, between "&Enter" and "E&xit".
    ui::CommandButton& action_;

public:
    ui::CommandButton& cmdExit;
    ui::Frame& fraRunsheetNo;
    ui::Label& lblListRunsheetNo;
    ui::Label& lblListAreaName;
    ui::ListBox& lstRunsheetClose;

    // The Enabled state of the date and the number.
    void ControlEnable(bool flag);
    // "&Enter" as given, the action button the opposite, "E&xit" enabled.
    void DefaultControlStatus(bool flag);
    // Fills the list with the run sheets the screen offers for the date and
    // offers it; without any, "There is no Runsheet No." and the choice
    // starts again.
    void LoadRunsheetNo(ui::ListBox& list);

protected:
    struct Captions {
        const char* form;
        const char* title;
        // The action button: its name and caption.
        const char* actionName;
        const char* action;
    };
    RunsheetNoFrame(ui::Application& app, std::string formName, std::filesystem::path programFolder,
                    Captions captions);

    // Tab goes through the date, the number, "&Enter", `actions`, "E&xit",
    // the list and then `after`.
    void SetTabOrder(std::initializer_list<ui::Control*> actions, std::initializer_list<ui::Control*> after = {});

    // The background picture, today's date, an empty number, the list
    // hidden, the boxes disabled and "&Enter" waiting, at the smaller size.
    void ShowBlank();
    // "&Enter": today's date and an empty number to be typed.
    void StartChoice();
    void Compact();
    void ListSize();
    // The larger size, the list filled and offered.
    void OfferList();

    // A run sheet in the list: its number and area name.
    struct ListedRunsheet {
        std::string number;
        std::string areaName;
    };
    virtual std::vector<ListedRunsheet> ListedRunsheets() = 0;
    // Enter in the date; true when the date was moved and Enter goes no
    // further.
    virtual bool HoldDate() = 0;
    // Enter in the number box, with the number it holds.
    virtual void NumberEntered(double typed) = 0;
    // A run sheet taken from the list (its number in the box): the action
    // enabled and focused.
    virtual void RunsheetPicked() = 0;
    // Esc in the list leaves the screen at the larger size, unless this is
    // set.
    bool compactOnListEscape_ = false;

private:
    void LayOut(const Captions& captions);
    void Wire();
    void NumberKey(int& keyCode);
    void ListKey(int& keyCode);

    std::filesystem::path programFolder_;
};

} // namespace despatchly::runsheet
