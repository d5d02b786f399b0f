#pragma once
#include "common/lists/ListQuery.h"

#include <cstdint>

// The lists of the master tables that the windows show beside their code fields: one query per
// table. A department or article given as text is read as a number first; a text that is not
// one runs no statement and leaves the list with its captions alone. A filter is a finished SQL
// condition beginning with " AND", built by the caller from constants and quoted values only.
namespace talvero::common::lists {

ListQuery CaricaListaTPrezzi();
ListQuery CaricaListaEmissione();
ListQuery CaricaListaColori();
ListQuery CaricaListaDateTxt();
ListQuery CaricaListaCodiciEan(const QString& department);
ListQuery CaricaListaEtiRep(const QString& department);
ListQuery CaricaListaMerchandizing();
ListQuery CaricaListaReparti(const QString& filter);  // within RepartiUtente
ListQuery CaricaListaCarat();
ListQuery CaricaListaGMerce(int16_t department);
ListQuery CaricaListaIva();
ListQuery CaricaListaPlu(int16_t department, const QString& filter);
ListQuery CaricaListaPluPrezzi(int16_t department, const QString& filter);
ListQuery CaricaListaShCodeRep(int16_t department);
ListQuery CaricaListaKeyboard();
ListQuery CaricaListaOper();
ListQuery CaricaListaDConf();
ListQuery CaricaListaDVend();
ListQuery CaricaListaDScad();
ListQuery CaricaListaTare(int16_t department);
ListQuery CaricaListaTDesc(int16_t department);
ListQuery CaricaListaKeyType();
ListQuery CaricaListaCompany();

// The label kind shown for LABELT; empty for an unknown kind.
QString LabelKindText(long labelt);
// The tare text: the weight followed by " Grammo" for 1 and " Grammi" otherwise.
QString TareText(const QString& weight, bool isOne);

}  // namespace talvero::common::lists
