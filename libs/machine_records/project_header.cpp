/*
 * Recognises a project's head; input shorter than two bytes gives false.
 */
#include "libs/machine_records/project_header.h"

bool IsProjectHeader(std::span<const uint8_t> header) {
    return header.size() >= 2 && header[0] == 'Z' && header[1] == 'T';
}
