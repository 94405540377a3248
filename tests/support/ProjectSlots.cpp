/*
 * Fills the empty slots among a module's records with text made from their table rows, then stores
 * the values read back from the text.
 */
#include "support/ProjectSlots.h"

#include "core/project/ProjectFileTypes.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"

namespace zarv::test {

void writeSlotsAsDialogs(const std::string& moduleKey)
{
    const project::FileType* type = project::fileTypeOfModule(moduleKey);
    if (!type)
        return;
    for (const project::SlotRow& row : project::slotTable())
        for (int16_t s : type->records)
            if (s == row.slot && gDadosProjeto[s].empty())
                gDadosProjeto[s] = project::slotTextOf(row);
    // Filled slots outside the module's records are read back too; text that does not convert
    // stores nothing.
    for (const project::SlotRow& row : project::slotTable())
        if (!gDadosProjeto[row.slot].empty())
            if (const auto v = project::convertSlotText(row.kind, gDadosProjeto[row.slot]))
                project::storeSlotValue(row.target(), *v);
}

} // namespace zarv::test
