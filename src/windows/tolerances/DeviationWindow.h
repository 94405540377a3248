#pragma once
// Writing a deviation window (frmResTol): the family marks of the rows (icon,
// label) and the values and check boxes; the family window writes the same
// window after its OK.
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "windows/framework/Window.h"
#include "windows/tolerances/TolerancePictures.h"

namespace zarv::ui {

inline void writeDeviationValues(Window& w)
{
    const TextosDesvios t = sPreencheTolerancias();
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* c = w.check("Check1", i)) {
            QSignalBlocker b(c);
            c->setChecked(t.marcas[static_cast<std::size_t>(i)]);
        }
    for (int r = 0; r < 18; ++r)
        if (QLabel* l = w.label("lblToler", r)) l->setText(QString::fromStdString(t.roda1[static_cast<std::size_t>(r)]));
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

// The whole window as its loading fills it: family labels and icons of every
// row, then the values and check boxes.
inline void writeDeviationWindow(Window& w)
{
    const JanelaDesvios j = fPreencheJanelaDesvios();
    for (int r = 0; r < 18; ++r) {
        const auto k = static_cast<std::size_t>(r);
        setTolerancePicture(w.label("imaTol", r), j.icones[k]);
        if (QLabel* l = w.label("lblFamilia", r)) l->setText(QString::fromStdString(j.familias[k]));
        if (QLabel* l = w.label("lblToler", r)) l->setText(QString::fromStdString(j.textos.roda1[k]));
    }
    for (int i = 0; i < 4; ++i)
        if (QCheckBox* c = w.check("Check1", i)) {
            QSignalBlocker b(c);
            c->setChecked(j.textos.marcas[static_cast<std::size_t>(i)]);
        }
}

} // namespace zarv::ui
