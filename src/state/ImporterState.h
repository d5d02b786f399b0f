#pragma once
#include "state/Bz00VarpState.h"
#include "state/ForeignSettings.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace talvero::importer {

struct HeldLayout;  // importer/writer/HeldRow.cpp

// What the importer's held article rows (importer/writer/HeldRow.h) keep of one table: the text
// that reads a row, the columns as the last read gave them (a new layout when they change; rows
// read before keep theirs) and, for that layout, the texts that write rows by the mask of the
// columns written.
struct HeldTable {
    QString select;
    std::shared_ptr<const HeldLayout> layout;
    QHash<QByteArray, QString> inserts, updates;
};

// The run state of the importer (the members of its window TLVUtil). Owners: the start-up sets
// the flags, the job words and DbVersion; the kind choice sets Selection; the settings readers
// fill the settings; the import operation reads them all. Later readers keep their buffers and
// caches here too.
struct ImporterState {
    // The file the next import reads (the window's Label2(0); a job puts its file here).
    QString FileLabel;
    bool SilentImport = false;  // a job: no end box, no counters on screen
    bool XelFormat = false;  // "/XEL": BZ00VARP records of 104 bytes
    bool EuroPrices = false;  // "/EURO": VARBIZPDV prices in euro
    bool NoControl = false;  // NOCONTROL.TXT could be opened at start
    bool CorlinaMode = false;
    QString CorlinaModeText;  // "1" while the Corlina lot reload runs
    QString JobSwitch;  // the switch word of a file-kind job, or "/VDLOTTI"
    QString JobFile;  // its file word, or the point of sale of /VDLOTTI ("000" = all)
    int16_t Selection = 0;  // the file kind, kept between the imports of a run
    int32_t DbVersion = 0;  // negative when the lot columns of its generation are missing
    QString LastLogLine;  // the last line of IMPORT.LOG in this run (a job's summary line)
    QString ReasonLine;  // the last line of IMPORT.LOG in this run that is no count line
    QStringList CountLines;  // the count lines ("... Record importati = ...") of this run, in order
    QString JobLine;  // the counts of a kind that writes no result line, for a job's one line

    // [4PLU]: the text that marks a kind-05 label record deleted, and per field of that record
    // whether the record's value is taken (true) or the stored one kept.
    QString IgnoraRec05;
    std::array<bool, 18> Rec05Fields{};
    // The VAT percentages the kind-01 records of this import looked up, by VAT code, each as the
    // text its statements carry.
    QHash<QString, QString> VatPercents;
    // The article tables the writers hold rows of, by name.
    QHash<QString, HeldTable> HeldTables;

    // [VDLOTTI]: the lot column (1 to 30) of each value of a lot file, in the order RTRC_ID,
    // RTRC_DocID, RTRC_Razza, RTRC_TipoGen, RTRC_AutMin, RTRC_Categ, RTRC_MacellatoIn,
    // RTRC_NatoIn, RTRC_IngrassatoIn, RTRC_SezionatoIn, RTRC_IngrassatoDa, RTRC_MacellatoDa,
    // RTRC_SezionatoDa, RTRC_OrgControllo; and the fixed texts the lot-file import writes.
    std::array<int16_t, 14> VdLottiColumns{};
    QString TR3_AUTMIN, TA1_RAZZA, TA1_AUTMIN, TA2_TIPOGEN, TA2_AUTMIN;

    // The folder of the main program's TALVERO.INI. Its lot settings (MaxShortcode,
    // Descrizione_Lotto_Auto, IngresVincoloData, SecondaSogliaGiorni, PQC, LivelloTracciabilita)
    // are read into settings::setup(), so the lot services shared with the main program see them.
    QString TalveroIniFolder;

    // Row 0 of the lot table as the last load left it: the column flags (empty: no row 0 found)
    // and the label codes of columns 1 to 30 (index 0 is column 1).
    QString Riga0NORM, Riga0MACI;
    std::array<QString, 30> Riga0CODICE, Riga0BCODICE;
    // The column texts of the lot record being written, columns 1 to 30.
    std::array<QString, 30> LotColumns;

    // The 4TRC-SEQ rows read in this run, by row code (0 to 99) and column (index 0 is column 1),
    // as the records hold them; customer mode ("/IMPTRCCORLI", CorlinaMode) reads them.
    std::array<std::array<QString, 10>, 100> TrcColumnCache;
    // The column flags ("AA" or "00" per column) a 4TRB-SEQ record gives its lot row on the 4.x
    // database; empty for a 4TRC-SEQ record.
    QString TrbNorm;

    // [LISTA5]: the department whose LISTA5 records are taken, and the lot column (1 to 30) each
    // text field 1 to 20 fills (index 0 is field 1): 0 the short code's description, below 0 none.
    int16_t BancoTracc = 0;
    std::array<int16_t, 20> CampoToCol{};
    // The other firm's files: their shared settings and caches, and the MANBIL flags.
    ForeignSettings Foreign;
    ManBilFlagState ManBilFlags;
    Bz00VarpState Bz00Varp;
};

inline ImporterState& Importer()
{
    static ImporterState state;
    return state;
}

inline void ResetImporterState() { Importer() = ImporterState{}; }

}  // namespace talvero::importer
