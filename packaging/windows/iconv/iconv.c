/* Converts with MultiByteToWideChar and WideCharToMultiByte. Each call converts all of its input,
 * which FreeXL always hands over in one piece, and none of it when the output has no room. */
#include "iconv.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "localcharset.h"

/* Windows lists this number for UTF-16LE but does not convert it through MultiByteToWideChar, so
   CodePageOf accepts it without asking and iconv copies the input instead. */
enum { kUtf16Le = 1200 };

struct Converter {
  UINT code_page;
};

static int CodePageOf(const char* name, UINT* code_page) {
  /* `rest` catches anything after the digits: "CP1251" fills one field and is accepted, "CP1251x"
     fills two and is refused. */
  unsigned number = 0;
  char rest = 0;
  if (_stricmp(name, "UTF-16LE") == 0) {
    *code_page = kUtf16Le;
  } else if (_stricmp(name, "ASCII") == 0) {
    *code_page = 20127;
  } else if (_stricmp(name, "MacRoman") == 0) {
    *code_page = 10000;
  } else if (_strnicmp(name, "CP", 2) == 0 && sscanf(name + 2, "%u%c", &number, &rest) == 1) {
    *code_page = number;
  } else {
    return 0;
  }
  return *code_page == kUtf16Le || IsValidCodePage(*code_page);
}

iconv_t iconv_open(const char* to, const char* from) {
  UINT code_page = 0;
  if (_stricmp(to, "UTF-8") != 0 || !CodePageOf(from, &code_page)) {
    errno = EINVAL;
    return (iconv_t)-1;
  }
  struct Converter* converter = malloc(sizeof *converter);
  if (!converter) {
    errno = ENOMEM;
    return (iconv_t)-1;
  }
  converter->code_page = code_page;
  return converter;
}

int iconv_close(iconv_t converter) {
  free(converter);
  return 0;
}

static size_t Fail(int error) {
  errno = error;
  return (size_t)-1;
}

size_t iconv(iconv_t handle, char** in, size_t* in_left, char** out, size_t* out_left) {
  const struct Converter* converter = handle;
  if (!in || !*in || *in_left == 0) return 0; /* No shift state to reset. */
  /* The Windows functions take lengths as int. */
  if (*in_left > INT_MAX) return Fail(E2BIG);

  int wide_length = 0;
  wchar_t* wide = NULL;
  if (converter->code_page == kUtf16Le) {
    /* An odd count would end in half a unit; 10 bytes make 5 units. */
    if (*in_left % 2 != 0) return Fail(EINVAL);
    wide_length = (int)(*in_left / 2);
    wide = malloc(*in_left);
    if (!wide) return Fail(ENOMEM);
    memcpy(wide, *in, *in_left);
  } else {
    /* Called twice: without a buffer it returns the length needed, then it fills a buffer of that
       size. The flag makes bytes that the code page lacks an error. */
    wide_length = MultiByteToWideChar(converter->code_page, MB_ERR_INVALID_CHARS, *in,
                                      (int)*in_left, NULL, 0);
    if (wide_length == 0) return Fail(EILSEQ);
    wide = malloc(sizeof(wchar_t) * (size_t)wide_length);
    if (!wide) return Fail(ENOMEM);
    MultiByteToWideChar(converter->code_page, MB_ERR_INVALID_CHARS, *in, (int)*in_left, wide,
                        wide_length);
  }

  const int utf8_length =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, wide_length, NULL, 0, NULL, NULL);
  /* Zero means invalid UTF-16, such as half of a surrogate pair. */
  if (utf8_length == 0) {
    free(wide);
    return Fail(EILSEQ);
  }
  /* The caller's pointers and counts are still untouched, so the same input can be tried again
     with more room. */
  if ((size_t)utf8_length > *out_left) {
    free(wide);
    return Fail(E2BIG);
  }
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, wide_length, *out, utf8_length, NULL,
                      NULL);
  free(wide);
  *in += *in_left;
  *in_left = 0;
  *out += utf8_length;
  *out_left -= (size_t)utf8_length;
  return 0;
}

const char* locale_charset(void) {
  /* Static, so the name outlives the call and is not the caller's to free. The longest, "CP" with
     ten digits and the terminator, takes 13 characters. */
  static char name[16];
  snprintf(name, sizeof name, "CP%u", GetACP());
  return name;
}
