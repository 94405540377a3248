#pragma once
// The deviation windows (frmResTol of the tolerance module, frmResultDes of
// the pair modules): the eighteen rows of the frame "Frame4" with their
// captions, notations, family labels, icons, one or two value columns and the
// four master-wheel check boxes; the writing of the values and check boxes
// and of the family marks (icon, label). The family window writes the same
// window after its OK.
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "windows/framework/Window.h"
#include "windows/tolerances/TolerancePictures.h"

namespace zarv::ui {

// The deviation window of the current module.
inline const char* deviationWindowName() { return gModulo == "tol" ? "frmResTol" : "frmResultDes"; }

// Columns of the rows inside Frame4 (twips); value2 < 0: one value column.
struct DeviationColumns {
    int captionWidth, check, notation, family, icon, value1, value2, valueWidth;
};

inline int deviationRowTop(int row) { return 576 + 290 * row; }

// The rows' controls: lblGeomTit(10 + row) caption, Label10(row) notation,
// lblFamilia(row), imaTol(row), lblToler(row) and lblToler(18 + row), and
// Check1(0..3) on rows 13..16.
inline void addDeviationRows(std::vector<ControlSpec>& s, const DeviationColumns& c)
{
    struct Linha {
        const char* titulo;
        const char* notacao;
    };
    static constexpr Linha kLinhas[18] = {
        {"Desvio de forma no perfil evolvente", "f f"},
        {"Desvio angular no perfil evolvente", "fHα"},
        {"Desvio total no perfil evolvente", "Ff"},
        {"Desvio de passo individual", "fp"},
        {"Desvio de passo base normal", "fpe"},
        {"Erro de divisão entre 2 dentes consecutivos", "fu"},
        {"Erro de passo total", "Fp"},
        {"Desvio de passo sobre 1/8 de volta", "Fp z/8"},
        {"Desvio de concentricidade", "Fr"},
        {"Variação das espessuras dos dentes", "Rs"},
        {"Desvio total na linha de flancos", "Fβ"},
        {"Desvio angular na linha de flancos", "fHβ"},
        {"Desvio de forma na linha de flancos", "ffβ"},
        {"Desvio de trabalho composto radial", "F\" i"},
        {"Erro de salto radial", "f \" i"},
        {"Desvio de trabalho composto tangencial", "F ' i"},
        {"Erro de salto tangencial", "f ' i"},
        {"Comprovação da zona de contato", "TRA"},
    };
    for (int r = 0; r < 18; ++r) {
        const int y = deviationRowTop(r);
        s.push_back({ControlKind::Label, "lblGeomTit", 10 + r, kLinhas[r].titulo, 120, y, c.captionWidth, 255, "Frame4"});
        s.push_back({ControlKind::Label, "Label10", r, kLinhas[r].notacao, c.notation, y, c.family - c.notation - 20, 255,
                     "Frame4"});
        s.push_back({ControlKind::Label, "lblFamilia", r, "", c.family, y, c.icon - c.family - 20, 255, "Frame4"});
        s.push_back({ControlKind::Image, "imaTol", r, "", c.icon, y, 255, 255, "Frame4"});
        s.push_back({ControlKind::Label, "lblToler", r, "", c.value1, y, c.valueWidth, 255, "Frame4"});
        if (c.value2 >= 0)
            s.push_back({ControlKind::Label, "lblToler", 18 + r, "", c.value2, y, c.valueWidth, 255, "Frame4"});
    }
    for (int i = 0; i < 4; ++i)
        s.push_back({ControlKind::Check, "Check1", i, "√", c.check, deviationRowTop(13 + i), 400, 255, "Frame4"});
}

// After buildControls: the values right-aligned and the check boxes' tooltip.
inline void finishDeviationRows(Window& w)
{
    for (int r = 0; r < 36; ++r)
        if (QLabel* l = w.label("lblToler", r)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 4; ++i)
        w.check("Check1", i)->setToolTip(QString::fromUtf8(" Propagação esperada: Roda teste + Roda Master "));
}

// The default family label of the module on every row.
inline void writeDefaultFamilyLabels(Window& w, int qualidade)
{
    const QString rotulo = QString::fromStdString(fRotuloPadrao(qualidade));
    for (int r = 0; r < 18; ++r)
        if (QLabel* l = w.label("lblFamilia", r)) l->setText(rotulo);
}

// One value label from its text (a missing label is skipped).
inline void setDeviationText(Window& w, int index, const std::string& texto)
{
    if (QLabel* l = w.label("lblToler", index)) l->setText(QString::fromStdString(texto));
}

inline void writeDeviationValues(Window& w)
{
    const TextosDesvios t = sPreencheTolerancias();
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* c = w.check("Check1", i)) {
            QSignalBlocker b(c);
            c->setChecked(t.marcas[static_cast<std::size_t>(i)]);
        }
    for (int r = 0; r < 18; ++r) {
        setDeviationText(w, r, t.roda1[static_cast<std::size_t>(r)]);
        setDeviationText(w, 18 + r, t.roda2[static_cast<std::size_t>(r)]);
    }
}

inline void writeFamilyMarks(Window& w, const MarcasFamilias& m)
{
    for (int r = 0; r < 18; ++r) {
        setTolerancePicture(w.label("imaTol", r), m.icones[static_cast<std::size_t>(r)]);
        if (const auto& rotulo = m.rotulos[static_cast<std::size_t>(r)])
            if (QLabel* l = w.label("lblFamilia", r)) l->setText(QString::fromStdString(*rotulo));
    }
    writeDeviationValues(w);
}

// The whole window as its loading fills it (and as the printed deviation
// sheet reads it): family labels and icons of every row, then the values of
// one or both wheels and the check boxes.
inline void writeDeviationWindow(Window& w)
{
    const JanelaDesvios j = fPreencheJanelaDesvios();
    for (int r = 0; r < 18; ++r) {
        const auto k = static_cast<std::size_t>(r);
        setTolerancePicture(w.label("imaTol", r), j.icones[k]);
        if (QLabel* l = w.label("lblFamilia", r)) l->setText(QString::fromStdString(j.familias[k]));
        setDeviationText(w, r, j.textos.roda1[k]);
        setDeviationText(w, 18 + r, j.textos.roda2[k]);
    }
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* c = w.check("Check1", i)) {
            QSignalBlocker b(c);
            c->setChecked(j.textos.marcas[static_cast<std::size_t>(i)]);
        }
}

} // namespace zarv::ui
