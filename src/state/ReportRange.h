#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::reports {

// The report range and traceability filters (owner: the report parameter windows; the report
// menus set them before a window and read them after it). A null date is "no date".
inline QDate DataInizio, DataFine;
inline QString RepartoDa, RepartoA, PluDa, PluA, OraDa, OraA;
inline QString NumeroScontrino;
inline bool TipoAnalisi = false;
inline int32_t RepartoTracciabilita = -1;
inline int16_t SoloLottiAttivi = 0;
inline bool IntervalloGlobale = false, OrdinamentoPerData = false, SubtotaleGiornaliero = false;
inline QString CodiceIdentificazione;
inline int16_t CodiceBreve = 0;
// Lot table's department and group as digits ("0" general traceability); shared with the lot
// table window.
inline QString RepartoLotti = QStringLiteral("0"), GruppoLotti = QStringLiteral("0");
// First and last booking of each short code 0-99 (owner: the short-code report, which empties
// them; the answers of request 289 fill them).
inline std::array<QDateTime, 100> FirstBookDate{}, LastBookDate{};

inline void ResetReportRange()
{
    DataInizio = DataFine = QDate();
    RepartoDa.clear(), RepartoA.clear(), PluDa.clear(), PluA.clear(), OraDa.clear(), OraA.clear();
    NumeroScontrino.clear();
    TipoAnalisi = false;
    RepartoTracciabilita = -1;
    SoloLottiAttivi = 0;
    IntervalloGlobale = OrdinamentoPerData = SubtotaleGiornaliero = false;
    CodiceIdentificazione.clear();
    CodiceBreve = 0;
    RepartoLotti = GruppoLotti = QStringLiteral("0");
    FirstBookDate.fill(QDateTime());
    LastBookDate.fill(QDateTime());
}

}  // namespace talvero::reports
