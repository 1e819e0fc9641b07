#pragma once

#include <QImage>
#include <QWidget>

namespace despatchly::qtui {

// The client area of a form: its back colour with its picture at the
// top-left, under the controls.
class FormCanvas : public QWidget {
public:
    explicit FormCanvas(QWidget* parent = nullptr);
    void setPicture(QImage picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace despatchly::qtui
