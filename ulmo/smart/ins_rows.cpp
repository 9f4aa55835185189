#include "ulmo/smart/ins_rows.h"

tagINSROWS ulmo::g_stInsRows = {};
