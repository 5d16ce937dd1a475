/* The part of iconv that FreeXL uses, over the Windows code page conversions: from a code page
 * ("CPnnnn", "ASCII", "UTF-16LE", "MacRoman") to "UTF-8" only. */
#ifndef KERON_ICONV_H
#define KERON_ICONV_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* iconv_t;

iconv_t iconv_open(const char* to, const char* from);
size_t iconv(iconv_t converter, char** in, size_t* in_left, char** out, size_t* out_left);
int iconv_close(iconv_t converter);

#ifdef __cplusplus
}
#endif

#endif
