#pragma once

class QDialog;
class QWidget;

namespace talvero::masters::departments {

// "Anagrafica gruppi merceologici": the merchandise groups of a department, with the list of the
// codes the focused field can take beside them.
QDialog* NewGRUPPOM(QWidget* parent);

}  // namespace talvero::masters::departments
