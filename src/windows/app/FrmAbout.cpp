// The about window "frmAbout" and the window of input limits "frmLimites".
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "windows/app/ToolbarIcons.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Adds a line that buildControls does not make. The frame is a child of the window, so Qt deletes
// it with the window, and addControl makes it known under its name, with -1 for a control without
// an index. A height of 30 twips is 2 pixels at 96 dpi.
QFrame* separatorLine(Window& w, const QString& name, int left, int top, int width)
{
    auto* line = new QFrame(&w);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    w.setControlTwips(line, left, top, width, 30);
    w.addControl(name, -1, line);
    return line;
}

// The constructor does all the building and wiring; onLoad only sets the title and the position.
// Both buttons act through the registry by window name and need nothing from this object.
class FrmAbout : public Window {
public:
    FrmAbout() : Window("frmAbout")
    {
        buildControls({
            {ControlKind::Picture, "picIcon", -1, "", 240, 240, 720, 720},
            {ControlKind::Label, "lblTitle", -1, "ZARVELL", 1200, 240, 3960, 480},
            {ControlKind::Label, "lblVersion", -1, "Versão 4.10.01", 1200, 780, 3960, 255},
            {ControlKind::Label, "lblDescription", -1,
             "Sistema para cálculo de engrenagens cilíndricas retas e helicoidais com perfil evolvente.", 1200,
             1140, 3960, 570},
            {ControlKind::Label, "lblDisclaimer", -1,
             "Aviso: este programa é protegido pela legislação de direitos autorais. Os resultados devem ser "
             "verificados por um profissional habilitado antes de qualquer uso em projeto ou fabricação.",
             240, 2160, 3600, 990},
            {ControlKind::Button, "cmdOK", -1, "OK", 4080, 2160, 1260, 375},
            {ControlKind::Button, "cmdSysInfo", -1, "Limites", 4080, 2640, 1260, 375},
        });
        // The two lines are 15 twips apart and 30 high, so they overlap by half and read as one
        // thicker rule between the description, which ends at 1710, and the warning at 2160.
        separatorLine(*this, "linSeparador1", 120, 1920, 5220);
        separatorLine(*this, "linSeparador2", 120, 1935, 5220);
        // Both texts are longer than one line of their labels and would be cut at the right edge
        // without wrapping.
        label("lblDescription")->setWordWrap(true);
        label("lblDisclaimer")->setWordWrap(true);
        QFont f = label("lblTitle")->font();
        f.setPixelSize(24);
        f.setBold(true);
        label("lblTitle")->setFont(f);
        label("picIcon")->setPixmap(programLogo(48));
        // The size is that of the client area, without title bar and border. The buttons end at
        // 4080 + 1260 = 5340, which leaves the same 240 at the right as the logo has at the left.
        setTwipsClientGeometry(0, 0, 5580, 3420);
        onClick(button("cmdOK"), [] { WindowRegistry::instance().unload("frmAbout"); });
        // The about window stays loaded behind the limits; the Ok button there closes both.
        onClick(button("cmdSysInfo"), [] { WindowRegistry::instance().show("frmLimites"); });
    }

protected:
    void onLoad() override
    {
        setWindowTitle("Sobre Zarvell");
        centreOnMainWindow();
    }
};

// The limits are kept as display text, not numbers, since they carry decimal commas, degree signs
// and words such as "Variável". Nothing here calculates with them.
struct LinhaLimite {
    const char* caracteristica;
    const char* minimo;
    const char* maximo;
};

// The limits of the program's inputs, for the user's information (each input
// dialog enforces its own).
constexpr LinhaLimite kLimites[] = {
    {"Número de dentes", "3", "2000"},
    {"Módulo normal (mm)", "0,500", "70,000"},
    {"Ângulo de perfil", "12°", "30°"},
    {"Ângulo de hélice", "0°", "45°"},
    {"Fator de deslocamento do perfil", "-3,0", "+3,0"},
    {"Qualidade DIN", "3", "12"},
    {"Propriedade de engrenamento", "1", "11"},
    {"Temperatura de serviço  (°C)", "-25", "150"},
    {"Viscosidade do lubrific a 40°C (mm²/s)", "32", "50000"},
    {"Potência a transmitir (kW)", "0,1", "9999"},
    {"Rotação (rpm)", "Variável", "50000"},
    {"Vida útil nominal (h)", "1", "999999"},
    {"Coeficientes de segurança", "0", "99,99"},
    {"Relação de transmissão - redução", "1,0", "50"},
    {"Relação de transmissão - ampliação", "0,1", "0,999"},
    {"Fator de altura da cabeça", "0,3", "Variável"},
    {"Torque (Nm)", "Variável", "200000"},
};

// Shows kLimites as a table of three columns, one label per cell, with the row number as the index
// of all three labels.
class FrmLimites : public Window {
public:
    FrmLimites() : Window("frmLimites")
    {
        setWindowTitle(" Limites do Zarvell");
        std::vector<ControlSpec> specs = {
            {ControlKind::Frame, "fraLimites", -1, "", 120, 60, 5880, 4920},
            {ControlKind::Label, "lblCabCaracteristica", -1, "Característica", 120, 180, 3480, 255, "fraLimites"},
            {ControlKind::Label, "lblCabMin", -1, "Mínimo", 3720, 180, 960, 255, "fraLimites"},
            {ControlKind::Label, "lblCabMax", -1, "Máximo", 4800, 180, 960, 255, "fraLimites"},
        };
        // The count must equal the number of rows in kLimites: a larger one reads past the end of
        // the array, a smaller one leaves the last limits out.
        for (int i = 0; i < 17; ++i) {
            // The last row, i = 16, starts at 480 + 16 * 255 = 4560 and ends at 4815, inside the
            // frame's height of 4920. One more row would end at 5070, so the frame, the button and
            // the window would have to grow with it.
            const int top = 480 + i * 255;
            specs.push_back({ControlKind::Label, "lblCaracteristica", i, kLimites[i].caracteristica, 120, top, 3480,
                             255, "fraLimites"});
            specs.push_back({ControlKind::Label, "lblMin", i, kLimites[i].minimo, 3720, top, 960, 255, "fraLimites"});
            specs.push_back({ControlKind::Label, "lblMax", i, kLimites[i].maximo, 4800, top, 960, 255, "fraLimites"});
        }
        specs.push_back({ControlKind::Button, "cmdLimites", -1, "Ok", 4800, 5100, 1200, 375});
        buildControls(specs);
        setTwipsClientGeometry(0, 0, 6120, 5580);
        // The headings are looked up by name alone, as they were built with index -1.
        for (const char* cab : {"lblCabCaracteristica", "lblCabMin", "lblCabMax"}) {
            QFont f = label(cab)->font();
            f.setBold(true);
            label(cab)->setFont(f);
        }
        // Closes the about window as well, so the user does not have to dismiss it separately.
        onClick(button("cmdLimites"), [] {
            WindowRegistry::instance().unload("frmLimites");
            WindowRegistry::instance().unload("frmAbout");
        });
    }

protected:
    void onLoad() override { centreOnMainWindow(); }
};

} // namespace

// These strings are the names that show and unload use above, so a renamed window must be changed
// in those calls too.
ZARV_REGISTER_WINDOW("frmAbout", FrmAbout);
ZARV_REGISTER_WINDOW("frmLimites", FrmLimites);

} // namespace zarv::ui
