/*
 * Formats a size through ICU's number formatter, which supplies the locale's digits, decimal sign
 * and unit name, then converts the UTF-16 result to UTF-8. One status runs through all the calls,
 * and once it holds a failure the later steps are skipped and the English form is returned.
 */
#include "engine/text/numbers.h"

#include <unicode/unumberformatter.h>
#include <unicode/ustring.h>

#include <memory>

#include "engine/core/format.h"

namespace engine {

std::string megabytesText(double megabytes, std::string_view languageCode) {
    const std::string locale(languageCode.empty() ? "en" : languageCode);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UNumberFormatter, decltype(&unumf_close)> formatter(
        unumf_openForSkeletonAndLocale(u"measure-unit/digital-megabyte .0", -1, locale.c_str(), &status), unumf_close);
    const std::unique_ptr<UFormattedNumber, decltype(&unumf_closeResult)> result(unumf_openResult(&status),
                                                                                 unumf_closeResult);
    if (U_SUCCESS(status)) unumf_formatDouble(formatter.get(), megabytes, result.get(), &status);
    UChar text[64];
    const int32_t length = U_SUCCESS(status) ? unumf_resultToString(result.get(), text, std::size(text), &status) : 0;
    // A UTF-16 unit takes at most three bytes in UTF-8, so the 64 units of `text` need no more
    // than 192.
    char utf8[256];
    int32_t written = 0;
    if (U_SUCCESS(status)) u_strToUTF8(utf8, sizeof utf8, &written, text, length, &status);
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::string(utf8, written);
    // Without the language's data, as English writes it.
    return format("%.1f MB", megabytes);
}

}  // namespace engine
