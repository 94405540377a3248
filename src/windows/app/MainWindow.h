#pragma once
// The main multiple-document window "MDIForm1": menus, the toolbar of 44
// positions and the status bar of 13 panels. Every child window of the
// program lives in its area. It shows the main frame of the core
// (core/workflow/MainFrame.h) and hands every command to the core's
// dispatcher; it holds no command logic of its own.
#include <QMainWindow>
#include <QPointer>
#include <map>

class QAction;
class QLabel;
class QMdiArea;
class QToolBar;
class QWindow;

namespace zarv::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    QMdiArea* area() const { return area_; }

    QAction* toolbarAction(int position) const;
    QAction* menuAction(const QString& name) const;
    QLabel* statusPanel(int panel) const;
    QToolBar* toolbar() const { return toolbar_; }

    // The activation steps: decimal symbol, layout, help file.
    void activateProgram();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void refresh();
    void fitStatusPanels();
    static constexpr int kMargemBarraStatus = 24;  // the size grip and the bar's margins

    QMdiArea* area_;
    QToolBar* toolbar_ = nullptr;
    std::map<int, QAction*> buttons_;
    std::map<QString, QAction*> menuItems_;
    std::map<int, QLabel*> panels_;
    QPointer<QWindow> lastOtherWindow_;
    bool activatedOnce_ = false;
    bool inActivation_ = false;
    bool refreshing_ = false;
};

} // namespace zarv::ui
