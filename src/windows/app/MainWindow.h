#pragma once
// The main multiple-document window "MDIForm1": every child window of the
// program lives in its area.
#include <QMainWindow>

class QMdiArea;

namespace zarv::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    QMdiArea* area() const { return area_; }

private:
    QMdiArea* area_;
};

} // namespace zarv::ui
