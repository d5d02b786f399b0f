#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace talvero::transfer {
class CommandSink;
}

namespace talvero::commands {

// The command builders. Each runs inside an open batch (the sink), appends its records and XML
// and queues its deferred SQL; those that report a result give true when they ran to the end.

bool Command201(transfer::CommandSink& sink);  // SCALECONF
bool Command202(transfer::CommandSink& sink);  // USER_CONF, one write call
bool Command279(transfer::CommandSink& sink);  // BILANCE_TOVA

bool Command204(transfer::CommandSink& sink);  // OPER

bool Command205(transfer::CommandSink& sink);  // ROVING
bool Command206(transfer::CommandSink& sink);  // REPARTI
bool Command221(transfer::CommandSink& sink);  // MARKDSC, with the closing record 262

bool Command2350(transfer::CommandSink& sink);  // keyboards unlocked
bool Command2351(transfer::CommandSink& sink, int16_t skip);  // keyboards locked, unless skip
bool Command236(transfer::CommandSink& sink);  // memory reset, after the retention
bool Command238(transfer::CommandSink& sink);  // date and time
// The retention of old data that Command236 runs first (the sales reports install it).
void SetApplRetention(std::function<void()> retention);

bool Command207(transfer::CommandSink& sink);  // PLU, changed rows
bool Command207ZAP(transfer::CommandSink& sink);  // every article deleted
bool Command207XMLSconti(transfer::CommandSink& sink);  // quantity-dependent prices (XML)

bool Command208(transfer::CommandSink& sink);  // ETIPLU, changed rows
bool Command209(transfer::CommandSink& sink);  // INGREDIENTI, changed rows
bool Command243(transfer::CommandSink& sink);  // ETIREP

bool Command210(transfer::CommandSink& sink);  // GMERCE
bool Command214(transfer::CommandSink& sink);  // CODICIEAN
bool Command215(transfer::CommandSink& sink);  // TARA, writes before deletions
bool Command218(transfer::CommandSink& sink);  // IVA

bool Command211(transfer::CommandSink& sink);  // TESTOSCO, header and footer
bool Command212(transfer::CommandSink& sink);  // COMPANY
bool Command213(transfer::CommandSink& sink);  // REPARTI.DESSCO1
bool Command219(transfer::CommandSink& sink);  // DATETXT
bool Command220(transfer::CommandSink& sink);  // MERCHANDIZING
bool Command229(transfer::CommandSink& sink);  // TDESC

bool Command230(transfer::CommandSink& sink);  // ETIW6
bool Command242(transfer::CommandSink& sink);  // ETIW6PAR
bool Command260(transfer::CommandSink& sink);  // ETITOVA

bool Command216(transfer::CommandSink& sink);  // FISSI2
bool Command233(transfer::CommandSink& sink);  // RKEY and RKEYDEF
bool Command261(transfer::CommandSink& sink);  // RKEY and RKEYDEF, with the department text
// PKEY: key keyboards, then (RX5Image) the key images and screen layouts; always false.
bool Command217(transfer::CommandSink& sink);

// The article's dependent rows that are not deleted become changed rows (errors ignored).
void MarkEtipluChanged(int32_t department, int32_t article);
void MarkIngredientiChanged(int32_t department, int32_t article);
void MarkShcodeChanged(int32_t department, int32_t article);

}  // namespace talvero::commands
