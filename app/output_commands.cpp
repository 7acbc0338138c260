/*
 * Gives the print and export commands empty bodies: calling one changes nothing.
 */
#include "app/output_commands.h"

namespace kapto {

void TOutputCommands::Print1Click() {}
void TOutputCommands::PrintSetup1Click() {}
void TOutputCommands::toGIF1Click() {}
void TOutputCommands::toBMP1Click() {}
void TOutputCommands::toJPG1Click() {}

}  // namespace kapto
