#pragma once

namespace talvero::answers {

// Lines of an answer file (rows of an XML answer: receipts, articles read back) stored per write
// transaction, each in a savepoint of its own. A commit writes every page it changed and waits for
// the disk: one per 2,000 lines was about a third of a 100,000-line day. A transaction of 10,000
// lines holds the other stations' writes back for about 0.15 s.
inline constexpr int kLinesPerTransaction = 10000;

}  // namespace talvero::answers
