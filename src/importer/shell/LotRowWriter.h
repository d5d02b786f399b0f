#pragma once
#include <QString>

namespace talvero::importer {

// The lot-row writer of the 4.x database: one lot record (the ten values and LotColumns, under the
// row-0 state the caller loaded) closes the open lots of its short code, refreshes the open lot of
// the same content or opens a new lot, closing the older lots of its short code, and registers the
// loaded weight. The record is one transaction, begun before the short code and the serial number
// are read: the first failing step rolls it back and is told in the box "InsQKLotti() Errore:<n>
// <description>" (a log line in jobs); the answer is then " Errore:<n> <description>", else "".
QString InsQKLotti(const QString& MyFileName, const QString& TV, const QString& St, const QString& DD,
                   const QString& RE, const QString& GM, const QString& shs, const QString& RL, const QString& PS,
                   const QString& DH);

// The loading date of a lot record as "yyyy/mm/dd": "yyyy?mm?dd" (the separators not read) or
// "yyyymmdd", from 2008 on, a day of the real calendar; anything else is today.
QString GetDataQKLotti(const QString& DateCsv);

}  // namespace talvero::importer
