/* The name of the ANSI code page, as "CPnnnn". */
#ifndef KERON_LOCALCHARSET_H
#define KERON_LOCALCHARSET_H

#ifdef __cplusplus
extern "C" {
#endif

const char* locale_charset(void);

#ifdef __cplusplus
}
#endif

#endif
