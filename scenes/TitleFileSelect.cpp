/*
 * Builds the file-select state that the title hands over to.
 */
#include "scenes/TitleFileSelect.h"

#include "core/FileSelectState.h"

std::shared_ptr<State> CreateTitleFileSelect() { return std::make_shared<FileSelectState>(); }
