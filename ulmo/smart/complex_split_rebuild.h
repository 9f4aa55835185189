#pragma once

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// Rebuilds the design of rowCount rows after a complex run: for each source row in
// knitting order its passes (m_pInsRows), its leftover transfer row (m_pMarkRows) and
// the row itself unless its passes replace it. Rows below the first changed row stay;
// the rest move as whole blocks. A pass's record is its row's with bytes 54-56, 59 and
// 60 cleared, its carrier and partner placed by the lock table (byte 60 and 68 for a
// carrier locked to system 2 under the carrier lock, else 59 and 67; without the lock
// a locked carrier sets the direction rule, byte 73), the carrier's own density and,
// for a transfer-only pass, byte 12 = 1; a transfer row's record is its row's with byte
// 12 = 1. The placed rows leave their lists. -110, with nothing changed, when the
// rebuilt design would not leave the last canvas row free; 0 otherwise.
int RebuildSplitRows(tagINSROWS& s, const SmartDesign& design, int rowCount);
