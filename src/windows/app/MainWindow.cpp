#include "windows/app/MainWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "core/app/Appearance.h"
#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/app/Startup.h"
#include "core/workflow/MainFrame.h"
#include "windows/app/ToolbarIcons.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Design keys of the 13 status panels, in order.
const char* const kPanelKeys[workflow::kPaineis] = {"sfmin", "shmin", "fr", "numrodas", "Limite", "dentado", "alivio",
                                                   "protub", "LF",    "GF",    "GE", "QdM",      "Pot"};

workflow::MainFrame& frame() { return workflow::mainFrame(); }

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    setObjectName("MDIForm1");
    setWindowTitle("Zarvell 4");
    setCentralWidget(area_);
    // A window reaching past the area (a main window made lower or narrower
    // than the dialogs in the appearance window, a small screen) is scrolled
    // into view: without the bars its lower buttons could not be reached.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(px(12000), px(9000));
    auto& registry = WindowRegistry::instance();
    registry.setChildHost(
        [this](Window* w) {
            // A window without border and title bar (the result strip) stays so in the area.
            const Qt::WindowFlags flags = w->windowFlags().testFlag(Qt::FramelessWindowHint)
                ? Qt::SubWindow | Qt::FramelessWindowHint
                : Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            QMdiSubWindow* sub = area_->addSubWindow(w, flags);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            // Tab goes round the window's own controls: the frame is no Tab
            // stop. A Tab from the last control to the frame, which then hands
            // the focus on to the window's first control (again whenever the
            // window is activated later), would undo a refusal that kept the
            // keyboard in a field.
            sub->setFocusPolicy(Qt::ClickFocus);
            sub->setWindowTitle(w->windowTitle());
            QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        },
        [this](Window* w) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                area_->removeSubWindow(sub);
        });
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub)
            return;
        if (auto* w = qobject_cast<Window*>(sub->widget())) {
            for (const QString& n : WindowRegistry::instance().loadedNames())
                if (Window* other = WindowRegistry::instance().find(n); other && other != w)
                    other->notifyDeactivated();
            w->notifyActivated();
        }
    });
    // Which window had the focus before the main window: the activation steps
    // run when it takes over from another window of the program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w != windowHandle())
            lastOtherWindow_ = w;
    });

    buildMenus();
    buildToolbar();
    buildStatusBar();

    // Load: the program's folder becomes the current directory, then the start-up files.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    frame().reset();
    app::sCarregaPrincipal();
    frame().setListener([this] { refresh(); });
    frame().setEndHandler([] { QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); }); });
    refresh();
}

MainWindow::~MainWindow()
{
    // The child windows live in this window's area: release them first.
    WindowRegistry::instance().unloadAll();
    frame().setListener(nullptr);
    frame().setEndHandler(nullptr);
    WindowRegistry::instance().setChildHost(nullptr, nullptr);
}

void MainWindow::buildMenus()
{
    std::map<std::string, QMenu*> menus;
    for (const auto& m : app::menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.legenda));
        menu->setObjectName(m.nome);
        menus[m.nome] = menu;
    }
    for (const auto& item : app::itensMenu()) {
        QMenu* menu = menus.at(item.menu);
        QAction* a = item.acao == app::AcaoMenu::Separador ? menu->addSeparator()
                                                            : menu->addAction(QString::fromUtf8(item.legenda));
        a->setObjectName(item.nome);
        if (*item.atalho)
            a->setShortcut(QKeySequence(QString::fromUtf8(item.atalho)));
        const app::ItemMenu* entry = &item;
        connect(a, &QAction::triggered, this, [entry] { app::sItemMenu(*entry); });
        menuItems_[item.nome] = a;
    }
}

void MainWindow::buildToolbar()
{
    toolbar_ = addToolBar("tbrToolbar");
    toolbar_->setObjectName("tbrToolbar");
    toolbar_->setMovable(false);
    // Every button fits the default width of the window (800 pixels): the
    // pictures are shown at 20 pixels, the separators narrow.
    toolbar_->setIconSize(QSize(20, 20));
    toolbar_->setStyleSheet("QToolBar { spacing: 0px; } QToolBar::separator { width: 3px; }");
    for (const auto& b : app::botoesBarra()) {
        QAction* a = nullptr;
        if (b.tipo == app::TipoBotao::Separador) {
            a = toolbar_->addSeparator();
        } else {
            a = toolbar_->addAction(toolbarPicture(b.figura), QString::fromUtf8(b.chave));
            a->setToolTip(QString::fromUtf8(b.dica));
            a->setCheckable(b.tipo == app::TipoBotao::DoisEstados);
            const int position = b.posicao;
            connect(a, &QAction::triggered, this, [this, position](bool checked) {
                if (refreshing_)
                    return;
                // A two-state button is pressed or released by the click itself.
                if (app::botaoBarra(position).tipo == app::TipoBotao::DoisEstados)
                    frame().setButtonPressed(position, checked);
                app::tbrToolbarButtonClick(position);
            });
        }
        a->setObjectName(QString("tbrButton%1").arg(b.posicao));
        buttons_[b.posicao] = a;
    }
}

void MainWindow::buildStatusBar()
{
    for (int i = 1; i <= workflow::kPaineis; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(kPanelKeys[i - 1]);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(l);
        panels_[i] = l;
    }
}

void MainWindow::refresh()
{
    refreshing_ = true;
    const auto& f = frame();
    for (auto& [position, a] : buttons_) {
        a->setEnabled(f.buttonEnabled(position));
        if (a->isCheckable())
            a->setChecked(f.buttonPressed(position));
        if (auto* tb = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
            tb->setAutoRaise(f.buttonStyle() != 0);
    }
    for (const char* m : {"mdiArqSalvar", "mdiArqSalvarComo", "mdiArqImprimir"})
        menuItems_.at(m)->setEnabled(f.menuEnabled(m));
    for (auto& [i, l] : panels_) {
        const auto& p = f.panel(i);
        l->setText(QString::fromStdString(p.text));
        l->setVisible(p.visible);
        l->setMinimumWidth(px(p.minWidth));
        // Display setting 2: the panel is sized to its text.
        l->setSizePolicy(p.autoSize == 2 ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Preferred);
        if (p.autoSize == 2)
            l->setFixedWidth(std::max(l->sizeHint().width(), px(p.minWidth)));
    }
    fitStatusPanels();
    setWindowTitle(QString::fromStdString(f.caption()));
    refreshing_ = false;
}

// The panels' texts whole within the window's own width: the window keeps
// the size its activation gave it, and where the visible panels need more
// room than the bar has (the thirteen panels of the load capacity at the
// default width), they take a narrower cut and then a smaller size of the
// program's font until they fit, not below 8 pixels.
void MainWindow::fitStatusPanels()
{
    QFont f = font();
    const auto necessaria = [this](const QFont& fonte) {
        const QFontMetrics fm(fonte);
        int n = 0;
        for (auto& [i, l] : panels_)
            if (!l->isHidden())
                n += std::max(fm.horizontalAdvance(l->text()) + 2 * l->frameWidth() + 2, l->minimumWidth()) +
                     statusBar()->layout()->spacing();
        return n + kMargemBarraStatus;
    };
    const int largura = width();
    if (necessaria(f) > largura) {
        f.setStretch(QFont::SemiCondensed);
        for (int px = QFontInfo(f).pixelSize(); px > 8 && necessaria(f) > largura; --px)
            f.setPixelSize(px - 1);
    }
    for (auto& [i, l] : panels_) {
        l->setFont(f);
        if (l->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
            l->setFixedWidth(std::max(l->sizeHint().width(), l->minimumWidth()));
    }
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (!panels_.empty())
        fitStatusPanels();
}

QAction* MainWindow::toolbarAction(int position) const
{
    auto it = buttons_.find(position);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* MainWindow::menuAction(const QString& name) const
{
    auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

QLabel* MainWindow::statusPanel(int panel) const
{
    auto it = panels_.find(panel);
    return it == panels_.end() ? nullptr : it->second;
}

void MainWindow::activateProgram()
{
    if (inActivation_)
        return;
    inActivation_ = true;
    struct Leave {
        bool& b;
        ~Leave() { b = false; }
    } leave{inActivation_};
    activatedOnce_ = true;
    if (!app::fSimboloDecimalAceito()) {
        frame().endProgram();
        return;
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenPx = s ? s->size() : QSize(1366, 768);
    const app::LayoutAtivacao l =
        app::sAtivaLayout(screenPx.width(), screenPx.height(), twips(width()), twips(height()));
    // A minimized, maximized or full-screen window keeps its state.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        resize(px(l.largura), px(l.altura));
        move(px(l.esquerda), px(l.topo));
    }
    app::sDefineArquivoAjuda();
}

void MainWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // The first activation, and each time the main window takes over from
    // another window of the program; not after a message box or a file
    // dialog, nor when the user comes back from another program.
    bool fromProgramWindow = false;
    if (lastOtherWindow_)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == lastOtherWindow_ && qobject_cast<Window*>(w))
                fromProgramWindow = true;
    if (!activatedOnce_ || fromProgramWindow)
        QTimer::singleShot(0, this, [this] { activateProgram(); });
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (frame().programEnded() || app::fPedidoFechar()) {
        WindowRegistry::instance().unloadAll();
        e->accept();
        if (!frame().programEnded())
            frame().endProgram();
        return;
    }
    e->ignore();
}

} // namespace zarv::ui
