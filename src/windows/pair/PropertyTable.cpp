/*
 * Lays out, labels and fills the eleven rows of profile-shift proposals for whichever window asks.
 * The row number alone decides the group, and the group picks mark, colour and text from parallel
 * tables. A window first adds the control specs, builds its controls, then calls setUpPropertyRows
 * once and fillPropertyRows for a computed table.
 */
#include "windows/pair/PropertyTable.h"

#include <QLabel>
#include <QPushButton>

namespace zarv::ui {

namespace {

// Rows 0-1 give 0, 2-4 give 1, 5-7 give 2 and the rest 3, so the result always fits the four-entry
// tables.
int grupo(int row) { return row < 2 ? 0 : row < 5 ? 1 : row < 8 ? 2 : 3; }

const char* const kMarcas[] = {"▷", "▶", "▶", "▶"};
const char* const kCores[] = {"white", "cyan", "blue", "black"};

} // namespace

const char* meshingPropertyGroup(int row)
{
    static const char* kGrupos[] = {"Alto recobrimento de perfil", "Engrenamentos equilibrados",
                                    "Média capacidade de carga", "Alta capacidade de carga"};
    return kGrupos[grupo(row)];
}

QString meshingPropertyLegend(int row)
{
    const int g = grupo(row);
    return QString("<span style=\"color: %1\">%2</span>&nbsp;&nbsp;%3")
        .arg(kCores[g], QString::fromUtf8(kMarcas[g]), QString::fromUtf8(meshingPropertyGroup(row)));
}

void addPropertyRows(std::vector<ControlSpec>& specs, const char* frame, const char* numberLabel)
{
    for (int i = 0; i < 11; ++i) {
        // Rows are 300 high at a pitch of 350; the last one, i = 10, starts at 4050 and ends at
        // 4350.
        const int top = 550 + 350 * i;
        specs.push_back({ControlKind::Button, "cmdDeslocPerf", i, "", 100, top, 300, 300, frame});
        specs.push_back({ControlKind::Label, numberLabel, i, "", 500, top, 400, 300, frame});
        specs.push_back({ControlKind::Label, "lblSXDesloc", i, "", 1100, top, 1000, 300, frame});
        specs.push_back({ControlKind::Label, "lblDeslocX1", i, "", 2200, top, 1000, 300, frame});
        specs.push_back({ControlKind::Label, "lblDeslocX2", i, "", 3300, top, 1000, 300, frame});
        specs.push_back({ControlKind::Label, "lblDistDesloc", i, "", 4400, top, 1200, 300, frame});
    }
}

void setUpPropertyRows(Window& w, const char* numberLabel, const std::function<void(int)>& choose)
{
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = w.button("cmdDeslocPerf", i);
        b->setText(QString::fromUtf8(kMarcas[grupo(i)]));
        b->setStyleSheet(QString("color: %1").arg(kCores[grupo(i)]));
        b->setToolTip(QString::fromUtf8(meshingPropertyGroup(i)));
        // Pads to two digits, so i = 0 shows "01". numberLabel must be the name given to
        // addPropertyRows.
        w.label(numberLabel, i)->setText(QString("%1").arg(i + 1, 2, 10, QChar('0')));
        // Copies choose and i, because the click comes after this call has returned.
        w.onClick(b, [choose, i] { choose(i); });
    }
}

void fillPropertyRows(Window& w, const TabelaDesloc& t)
{
    for (int i = 0; i < 11; ++i) {
        const LinhaDesloc& l = t.linhas[static_cast<std::size_t>(i)];
        w.label("lblSXDesloc", i)->setText(QString::fromStdString(l.textoSoma));
        w.label("lblDeslocX1", i)->setText(QString::fromStdString(l.textoX1));
        w.label("lblDeslocX2", i)->setText(QString::fromStdString(l.textoX2));
        w.label("lblDistDesloc", i)->setText(QString::fromStdString(l.textoDistancia));
    }
}

} // namespace zarv::ui
