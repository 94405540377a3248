// frmImaginarios: the quantities of pinion and rack in the imaginary plane
// (the virtual spur gears of the normal section), opened modally from the
// geometry sheet of the rack and pinion; for the rack every "diameter" is a
// distance from its reference line.
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/pair/Imaginarios.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Builds a modal sheet of titles, symbols and values from one table, a row for each quantity, and
// fills it when loaded. Each Linha names the labels of its row, with -1 for a column that gets
// none. The constructor turns the rows into control specs, builds them, sets and fits the fonts,
// and only then draws the dots, whose number depends on the final title width. onLoad applies the
// edits from fPreencheImaginarios to the finished labels, so the constructor must have made them
// all.
struct Linha {
    const char* titulo;      // title label
    int indiceTitulo;
    const char* textoTitulo;
    int indiceSimbolo;       // lblDiamCab(i)
    const char* simbolo;
    int pinhao;              // lblDiametros index in the pinion column (-1 none)
    int cremalheira;         // in the rack column (-1 none)
    int unico;               // single value (-1 none)
};

// The position in the table sets the row on the sheet. The lblDiametros indices run from 0 to 23
// without a repeat but not in row order. lblDiamCab serves both titles (0 and 10) and symbols, and
// lblDiamPe 7 is the note below the rows, so a new row needs indices that are still free.
constexpr Linha kLinhas[] = {
    {"lblDiamCab", 10, "Número de dentes", 11, "zi", 17, 18, -1},
    {"lblDiamCab", 0, "Diâmetro de referência", 1, "di\\LR", 0, 8, -1},
    {"lblDiamChAcab", 0, "Diâmetro primitivo", 2, "dWi", 1, 9, -1},
    {"lblDiamChCorte", 0, "Diâmetro de base", 3, "dBi", 2, 10, -1},
    {"lblDiamGerCorte", 0, "Diâmetro de cabeça", 4, "daim", 3, 11, -1},
    {"lblDiamGerAcab", 0, "Diâmetro de pé", 5, "dfim", 4, 12, -1},
    {"lblDiamPe", 0, "Diâmetro útil de pé", 6, "dNfi", 5, 13, -1},
    {"lblDiamPe", 1, "Diâmetro de início do chanfro", 7, "dNkim", 6, 14, -1},
    {"lblDiamPe", 2, "Diâmetro início da evolvente", 8, "dui", 7, 15, -1},
    {"lblDiamPe", 3, "Distância entre os centros do pinhão e da cremalheira", 9, "aim", -1, -1, 16},
    {"lblDiamPe", 4, "Distância entre o centro do pinhão e a LR da cremalheira", 12, "aLRi", -1, -1, 19},
    {"lblDiamPe", 5, "Distância entre o centro da cremalheira e a sua LR", 13, "dCi", 22, 20, -1},
    {"lblDiamPe", 6, "Distância entre o centro da cremalheira e a cabeça dos dentes", 14, "daCi", 23, 21, -1},
};

class FrmImaginarios : public Window {
public:
    FrmImaginarios() : Window("frmImaginarios")
    {
        setWindowTitle(QString::fromUtf8("Grandezas no plano imaginário"));
        // The note's top uses the row count 13 as a literal: 540 + 405 * 13 + 60 = 5865. A row
        // added to kLinhas needs the same change here, or it would run into the note.
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTitulo", 2, "Grandezas no plano imaginário", 120, 120, 5600, 300},
            {ControlKind::Label, "lblTitulo", 3, "Notação", 5880, 120, 1000, 300},
            {ControlKind::Label, "lblTitulo", 0, "Pinhão", 6555, 120, 1100, 300},
            {ControlKind::Label, "lblTitulo", 1, "Cremalheira", 7695, 120, 1600, 300},
            {ControlKind::Label, "lblDiamPe", 7, "Para a cremalheira: Diâmetro = Distância até a linha de referência (LR).",
             120, 540 + 405 * 13 + 60, 7600, 300},
            {ControlKind::Button, "cmdDiamOk", 0, "&Ok", 7845, 6240, 1212, 375},
        };
        for (size_t k = 0; k < std::size(kLinhas); ++k) {
            const Linha& l = kLinhas[k];
            // Row 3, the base diameter, lands at 540 + 405 * 3 = 1755.
            const int top = 540 + 405 * static_cast<int>(k);
            s.push_back({ControlKind::Label, l.titulo, l.indiceTitulo, l.textoTitulo, 120, top, 5700, 300});
            s.push_back({ControlKind::Label, "lblDiamCab", l.indiceSimbolo, l.simbolo, 5880, top, 660, 300});
            if (l.pinhao >= 0)
                s.push_back({ControlKind::Label, "lblDiametros", l.pinhao, "", 6555, top, 1100, 300});
            if (l.cremalheira >= 0)
                s.push_back({ControlKind::Label, "lblDiametros", l.cremalheira, "", 7995, top, 1300, 300});
            // A value that belongs to the pair as a whole starts at 7320, between the pinion
            // column at 6555 and the rack column at 7995.
            if (l.unico >= 0)
                s.push_back({ControlKind::Label, "lblDiametros", l.unico, "", 7320, top, 1100, 300});
        }
        buildControls(s);
        // This pass covers every label built so far, so the bold heads must be set after it; the
        // dot labels come later and take their font from the title.
        for (QLabel* l : findChildren<QLabel*>()) {
            l->setFont(sansSerifFont(9.75));
            if (l->objectName().startsWith("lblDiametros"))
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        for (int i = 0; i < 4; ++i)
            label("lblTitulo", i)->setFont(sansSerifFont(9.75, true));
        label("lblTitulo", 0)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label("lblTitulo", 1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        std::vector<QLabel*> titulos;
        for (const Linha& l : kLinhas)
            titulos.push_back(label(l.titulo, l.indiceTitulo));
        // The fitting may change the title fonts, so it has to precede the dots, which are
        // measured with them.
        fitFontsToWidth(titulos, 7.5);
        // A row of dots leads from each title but the last to the symbol column.
        for (size_t k = 0; k + 1 < std::size(kLinhas); ++k) {
            QLabel* titulo = label(kLinhas[k].titulo, kLinhas[k].indiceTitulo);
            const QFontMetrics fm(titulo->font());
            const int inicio = titulo->x() + fm.horizontalAdvance(titulo->text()) + fm.horizontalAdvance(' ');
            // The dots end at 5820, 60 twips short of the symbol column at 5880. A title that
            // reaches this point gets none.
            const int fim = px(5820);
            if (fim <= inicio)
                continue;
            auto* pontos = new QLabel(this);
            pontos->setFont(titulo->font());
            // Whole dots only: a gap of 100 pixels with dots 3 pixels wide gives 33. The label is
            // owned by the window, its Qt parent.
            pontos->setText(QString(std::max(0, (fim - inicio) / fm.horizontalAdvance('.')), '.'));
            pontos->setGeometry(inicio, titulo->y(), fim - inicio, titulo->height());
        }
        setFixedSize(px(9600), px(6900));
        onClick(button("cmdDiamOk", 0), [] { WindowRegistry::instance().unload("frmImaginarios"); });
    }

protected:
    void onLoad() override
    {
        applyOwnEdits(*this, results::fPreencheImaginarios());
    }
};

} // namespace

ZARV_REGISTER_WINDOW_CENTRED("frmImaginarios", FrmImaginarios, ::zarv::ui::WindowKind::Modal);

} // namespace zarv::ui
