# Item records as 736 hex digits and the item files made of them, built here
# byte by byte so that the expected files never come from the editor's code.
# Sourced by the end-to-end tests.

# The record the editor starts from, 16 bytes to a line.
DEFAULT_RECORD=$(printf '%s' \
  DEB64F6E000000000000000000000000 00000000010000005C999F000D000000 \
  01000000600000001000000000000000 000000000000000000000000004E616D \
  6520556E6964656E7469666965640074 00000000000000000000000000000000 \
  00000000000000000000000000000000 000000000000000000000000004E616D \
  65204964656E74696669656400686173 74650066206861737465000000000000 \
  00000000000000000000000000000000 00000000000000000000000000070300 \
  00000000000000000000000000000000 00000000000000000000000000000000 \
  00000000000000000000000000000000 00000000000000000000000000000000 \
  00000000000000000000000000000000 00000000000000000000000000000000 \
  00000000000000000000000000000000 00000000000000000000000000000000 \
  000000000000000000000000FFFF0000 F464000026000000803E000010000000 \
  00000000010000000000000000000000)

# set_byte RECORD-VARIABLE OFFSET PAIR
set_byte() {
  local -n record_=$1
  record_="${record_:0:$((2 * $2))}$3${record_:$((2 * $2 + 2))}"
}

# set_number RECORD-VARIABLE OFFSET VALUE: three bytes, lowest first.
set_number() {
  local k
  for k in 0 1 2; do set_byte "$1" $(($2 + k)) "$(printf '%02X' $((($3 >> (8 * k)) & 255)))"; done
}

# set_name RECORD-VARIABLE OFFSET TEXT: one byte per (ASCII) character, then
# a closing zero; the bytes behind it stay.
set_name() {
  local text=$3 k
  for ((k = 0; k < ${#text}; k++)); do
    set_byte "$1" $(($2 + k)) "$(printf '%02X' "'${text:k:1}")"
  done
  set_byte "$1" $(($2 + ${#text})) 00
}

# write_item_file itm|zif RECORD PATH
write_item_file() {
  {
    case $1 in
      itm) printf "ITM01.I'll get that di'Deri!\0\0\0\0" ;;
      zif) printf 'ZORVANE ITEM DUMP FILE v1\0' ;;
    esac
    printf "$(printf '%s' "$2" | sed 's/../\\x&/g')"
  } >"$3"
}

# Record offsets the tests edit.
OFFSET_IDENT=56 OFFSET_UNAME=61 OFFSET_INAME=125 OFFSET_PRICE=196
