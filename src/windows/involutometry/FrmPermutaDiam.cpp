// frmPermutaDiam: the six notable diameters of the hobbed tooth (modal, from
// "Notáveis" of the involutometry result window). A diameter the profile kind
// does not produce shows "---".
#include <QLabel>
#include <QPushButton>

#include "core/involutometry/InvResult.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Shows six read-only values in a modal window, one row per table entry, where the index of each
// value label equals its row in the table. The constructor builds the value labels empty, and
// onLoad() then fetches the texts from the core and fills them in. The button and the keys both
// close by unloading the window under its registered name, which lets the modal show() of the
// caller return.
struct Linha {
    const char* nome;
    const char* legenda;
};

const Linha kLinhas[6] = {
    {"lblDiamCab", "de cabeça"},
    {"lblDiamChAcab", "do início do chanfro - acabado"},
    {"lblDiamChCorte", "do início do chanfro - fresado"},
    {"lblDiamGerCorte", "do início da evolvente - fresado"},
    {"lblDiamGerAcab", "do início da evolvente - acabado"},
    {"lblDiamPe", "de pé"},
};

constexpr int kLargura = 5400, kAltura = 3900;

class FrmPermutaDiam : public Window {
public:
    FrmPermutaDiam() : Window(involutometry::kDiametros)
    {
        setWindowTitle(QString::fromUtf8(" Involutometria - Diâmetros notáveis"));
        std::vector<ControlSpec> s{{ControlKind::Label, "lblTitulo", -1, "Diâmetro...", 240, 150, 3000, 255}};
        for (int i = 0; i < 6; ++i) {
            // Rows are 360 twips apart: row 0 is at 520 and row 5 at 520 + 360 * 5 = 2320, so it
            // ends at 2575, above the button at 2800.
            const int top = 520 + 360 * i;
            s.push_back({ControlKind::Label, kLinhas[i].nome, -1, kLinhas[i].legenda, 360, top, 3300, 255});
            s.push_back({ControlKind::Label, "lblDiametros", i, "", 3720, top, 1300, 255});
        }
        s.push_back({ControlKind::Button, "cmdDiamOk", -1, "&Ok", kLargura - 1212 - 240, 2800, 1212, 375});
        buildControls(s);
        QFont f = label("lblTitulo")->font();
        f.setBold(true);
        label("lblTitulo")->setFont(f);
        for (int i = 0; i < 6; ++i)
            label("lblDiametros", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        onClick(button("cmdDiamOk"), [] { WindowRegistry::instance().unload(involutometry::kDiametros); });
        button("cmdDiamOk")->setDefault(true);
    }

protected:
    void onLoad() override
    {
        setTwipsGeometry(0, 0, kLargura, kAltura);
        const auto t = involutometry::fTextosNotaveis();
        // Rows 0 and 5 are filled in either case; rows 1 to 4 stay blank, as built, when definidos
        // is false.
        for (int i = 0; i < 6; ++i)
            if (t.definidos || i == 0 || i == 5)
                label("lblDiametros", i)->setText(QString::fromStdString(t.linhas[i]));
    }

    // True marks the key as handled; any key but these three returns false.
    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            WindowRegistry::instance().unload(involutometry::kDiametros);
            return true;
        }
        return false;
    }
};

} // namespace

ZARV_REGISTER_WINDOW_CENTRED(involutometry::kDiametros, FrmPermutaDiam, ::zarv::ui::WindowKind::Modal);

} // namespace zarv::ui
