#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/gfx/basic_surface.h"
#include "platform/gfx/picture.h"

namespace despatchly::gfx {

// A picture box's drawing: everything drawn stays on its image until
// cleared. Used for the preview's pages and for saving pictures.
class ImageSurface : public BasicSurface {
public:
    ImageSurface(int widthPixels, int heightPixels, double pixelsPerInch = 96);
    ~ImageSurface() override;

    double pixelsPerInch() const override { return pixelsPerInch_; }
    int widthPixels() const { return widthPixels_; }
    int heightPixels() const { return heightPixels_; }
    // Changing the size clears the drawing.
    void resizePixels(int widthPixels, int heightPixels);
    void resizeTwips(double widthTwips, double heightTwips);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);

    // Wipes the drawing to the back colour and moves the position to (0, 0).
    void clear();

    // What was drawn since the last clear, in twips.
    const std::vector<DrawOp>& operations() const { return ops_; }
    Picture picture() const;
    // Writes picture() as the file name's extension says; false on failure.
    bool save(const std::filesystem::path& file, int quality = -1) const;

protected:
    Sheet sheet() const override;
    void addOp(DrawOp&& op) override { ops_.push_back(std::move(op)); }

private:
    struct Canvas;

    int widthPixels_;
    int heightPixels_;
    double pixelsPerInch_;
    Color backColor_ = kWhite;
    std::vector<DrawOp> ops_;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace despatchly::gfx
