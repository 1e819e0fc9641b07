#pragma once

// A crash at a chosen write, for tests that show what a power cut or a
// killed program leaves in the SQLite files.

namespace despatchly::db {

// The exit code of a process ended by the write fault.
inline constexpr int kWriteFaultExit = 86;

// From this call on, the nth write (1 = the next one) to any SQLite file --
// a database, its journal or its write-ahead log -- ends the process at
// once, before anything of that write reaches the file, with
// kWriteFaultExit; 0 counts nothing. Counts only the writes of connections
// opened after the first call in the process. For tests only.
void EndProcessAtWrite(long long nth);

} // namespace despatchly::db
