#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/TableCommandParts.h"
#include "records/TableLayouts.h"

namespace talvero::commands {

// The label formats and settings read back from the scales, sent back as stored, every row.

bool Command230(transfer::CommandSink& sink)
{
    return OnePassBuilder(sink, 230, QStringLiteral("SELECT * FROM ETIW6"), Layout230(),
                          ProcedureBox(QStringLiteral("Command230")));
}

bool Command242(transfer::CommandSink& sink)
{
    return OnePassBuilder(sink, 242, QStringLiteral("SELECT * FROM ETIW6PAR"), Layout242(),
                          ProcedureBox(QStringLiteral("Command242")));
}

bool Command260(transfer::CommandSink& sink)
{
    return OnePassBuilder(sink, 260, QStringLiteral("SELECT * FROM ETITOVA"), Layout260(),
                          ProcedureBox(QStringLiteral("Command260")));
}

}  // namespace talvero::commands
