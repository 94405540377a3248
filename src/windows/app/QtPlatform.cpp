/*
 * Puts the core's message, file dialog and desktop services into force on top of Qt.
 * installQtPlatform() hands the core one shared object of each class, and the window service and
 * navigation host with them; the three classes keep no state of their own. A message goes through
 * makeMessageBox(), which only builds the box, and show() then runs it and turns the pressed
 * button into the core's answer. Both file dialogs prepare their input with startName() and
 * qtFilter(). Qt's own texts are loaded separately by installQtTranslations(), which needs the
 * application object to exist.
 */
#include "windows/app/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/platform/DataFolders.h"
#include "core/platform/Desktop.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "windows/framework/QtWindowService.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/QtNavigationHost.h"

namespace zarv::ui {

namespace {

using namespace zarv::platform;

class QtMessages final : public MessageService {
public:
    Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override
    {
        // The parent is whichever window is active at this moment, or null when there is none. The
        // unique_ptr destroys the box on return, so boxes do not pile up as children of that
        // window.
        const std::unique_ptr<QMessageBox> box = makeMessageBox(text, title, icon, buttons, QApplication::activeWindow());
        // exec() runs its own event loop, so timers and repaints go on while the caller waits
        // here. Escape or closing the box counts as a button too: Cancel where there is one, No in
        // a Yes/No box, Ok where it stands alone.
        switch (box->exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Retry: return Answer::Retry;
        default: return Answer::Ok;
        }
    }
    void beep() override { QApplication::beep(); }
};

} // namespace

int titleBarWidth(const QString& title)
{
    // The title in the title bar's font, the window icon and the three
    // buttons of the window manager beside it, and the frame.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    // The allowance is a fixed 4 * 32 + 48 = 176 pixels, not asked of the window manager: a title
    // 200 pixels wide gives 376.
    return fm.horizontalAdvance(title) + 4 * 32 + 48;
}

// The caller owns the box through the unique_ptr. With a parent, Qt would delete the box together
// with that parent, so the pointer has to be released or destroyed before the parent goes.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, platform::Icon icon,
                                            platform::Buttons buttons, QWidget* parent)
{
    using platform::Buttons;
    using platform::Icon;
    auto box = std::make_unique<QMessageBox>(parent);
    box->setText(QString::fromStdString(text));
    box->setWindowTitle(QString::fromStdString(title));
    switch (icon) {
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    case Icon::Warning: box->setIcon(QMessageBox::Warning); break;
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
    case Buttons::Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case Buttons::OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::RetryCancel: box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    // button() returns null for a button outside the chosen set, so these lines serve every set,
    // but they must follow setStandardButtons(), which creates the buttons. Ok keeps the text that
    // Qt gives it.
    if (auto* b = box->button(QMessageBox::Yes)) b->setText("&Sim");
    if (auto* b = box->button(QMessageBox::No)) b->setText("&Não");
    if (auto* b = box->button(QMessageBox::Cancel)) b->setText("Cancelar");
    if (auto* b = box->button(QMessageBox::Retry)) b->setText("&Repetir");
    // A short text makes a narrow box whose title bar would cut the title:
    // a spacer across the box's grid holds it at the title's width.
    if (auto* grade = qobject_cast<QGridLayout*>(box->layout()))
        grade->addItem(new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding),
                       grade->rowCount(), 0, 1, grade->columnCount());
    return box;
}

namespace {

// "Descrição (*.cgc)|*.cgc|Todos (*.*)|*.*" -> "Descrição (*.cgc);;Todos (*.*)"
QString qtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // Takes the parts in pairs of description and pattern. A last description without a pattern is
    // dropped, and an empty filter yields a single part, hence no pair and an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        // Qt reads the patterns from the parentheses, so a description without them gets its
        // pattern added: "Imagens|*.bmp;*.png" becomes "Imagens (*.bmp *.png)", with spaces
        // because Qt separates patterns that way.
        if (!desc.contains('('))
            desc += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out << desc;
    }
    return out.join(";;");
}

// Where a file dialog starts: the proposed name where its folder exists
// (the folder of the file in hand), else the same name in the project folder.
QString startName(const std::string& proposed)
{
    const QFileInfo f(QString::fromStdString(proposed));
    // A name without a folder is resolved against the current directory, so it normally passes
    // this test and is returned as it came.
    if (f.absoluteDir().exists())
        return f.filePath();
    const QString folder = QString::fromStdString(projectFolder());
    // Creates the project folder with its missing parents, so the dialog has a place to open. Only
    // the file name of the proposal is kept: "/gone/a.cgc" becomes "a.cgc" in the project folder.
    QDir().mkpath(folder);
    return QDir(folder).filePath(f.fileName());
}

class QtFileDialogs final : public FileDialogService {
public:
    std::optional<std::string> openFile(const FileDialogRequest& r) override
    {
        const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(r.title),
                                                       startName(r.initialName), qtFilter(r.filter));
        // Qt reports a cancelled dialog as an empty name; nullopt lets the caller tell it from a
        // choice.
        if (f.isEmpty())
            return std::nullopt;
        return f.toStdString();
    }
    std::optional<std::string> saveFile(const FileDialogRequest& r) override
    {
        // The program asks its own overwrite question.
        const QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString::fromStdString(r.title),
                                                       startName(r.initialName), qtFilter(r.filter),
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
        // A name returned from here may belong to an existing file, about which the user has not
        // yet been asked.
        if (f.isEmpty())
            return std::nullopt;
        return f.toStdString();
    }
};

class QtDesktop final : public DesktopService {
public:
    void showHelp(const std::string& helpFile, int topic) override
    {
        // Help pages stand beside the help file: <folder>/<topic>.html, else <folder>/index.html.
        const QFileInfo file(QString::fromStdString(helpFile));
        const QDir dir = file.absoluteDir();
        QStringList pages{QString("index.html")};
        // The topic's own page goes in front so that it is tried first: topic 120 gives
        // "120.html", then "index.html". The default topic has only the index.
        if (topic != kDefaultHelpTopic)
            pages.prepend(QString::number(topic) + ".html");
        for (const QString& name : pages) {
            // A page that exists but cannot be opened also passes the turn to the next one; the
            // message below appears only after all have failed.
            if (dir.exists(name) && QDesktopServices::openUrl(QUrl::fromLocalFile(dir.filePath(name))))
                return;
        }
        const std::string which = topic != kDefaultHelpTopic ? " (tópico " + std::to_string(topic) + ")" : "";
        msgBox("A ajuda não está disponível nesta instalação" + which + ".", "Zarvell Info", Icon::Information,
               Buttons::Ok);
    }
    void startCalculator() override
    {
        // One fixed program from a fixed list, started directly (no shell).
        for (const char* name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
            // The order of the list is the order of preference. A program that is found but fails
            // to start does not end the search, and a started one runs detached, so it outlives
            // this program.
            const QString path = QStandardPaths::findExecutable(name);
            if (!path.isEmpty() && QProcess::startDetached(path, {}))
                return;
        }
        msgBox("Nenhuma calculadora está instalada neste computador.", "Zarvell Info", Icon::Information,
               Buttons::Ok);
    }
    // Asks the system's locale rather than Qt's default one, so a locale set inside the program
    // does not change the answer.
    bool decimalSymbolIsPoint() override { return QLocale::system().decimalPoint() == QStringLiteral("."); }
};

} // namespace

QObject* installQtTranslations()
{
    auto* t = new QTranslator(qApp);
    // Looks for the Brazilian file first and falls back to a plain Portuguese one, as QTranslator
    // does when given a locale.
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    // The translator stays a child of the application object, which deletes it at the end.
    return t;
}

// The service classes are local to this file, so this call is the only way for the rest of the
// program to get them. Creating them opens no window; the dialogs are built at each request.
void installQtPlatform()
{
    installMessages(std::make_shared<QtMessages>());
    installFileDialogs(std::make_shared<QtFileDialogs>());
    installDesktop(std::make_shared<QtDesktop>());
    installWindows(makeQtWindowService());
    // Module navigation: the yield of the routers and the set-up edits of controls.
    workflow::installNavigationHost(makeQtNavigationHost());
}

} // namespace zarv::ui
