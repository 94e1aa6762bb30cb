// The advice that the loading overlay chooses from.
#pragma once

#include <vector>

// English texts, never none, for a global level and a LoadingTextStep.
std::vector<const char*> loadingAdvice(int level, int textStep);
