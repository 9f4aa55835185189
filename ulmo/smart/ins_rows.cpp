#include "ulmo/smart/ins_rows.h"

tagINSROWS g_stInsRows = {};
