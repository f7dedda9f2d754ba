#!/usr/bin/env bash
# The three descriptions of the command line agree: every command, option and value that
# `lumora --help` shows is in the man page's synopsis and options and is what the bash
# completion offers, no more and no less.
# Usage: command_line_docs_test.sh LUMORA MAN_PAGE[.gz] COMPLETION   (needs man-db)
set -euo pipefail
lumora=$1 man_page=$2 completion=$3
fail() { echo "FAIL: $*" >&2; failed=1; }
failed=0

help=$(LANGUAGE= LC_ALL=C.UTF-8 "$lumora" --help)
# The man page as a reader sees it, lines unbroken.
man_text=$(LC_ALL=C MANWIDTH=1000 man -l "$man_page" 2>/dev/null | col -b | sed 's/^ *//')
synopsis=$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$man_text" | sed 's/  */ /g')
options_section=$(sed -n '/^COMMANDS$/,/^EXIT STATUS$/p' <<<"$man_text")

# The synopsis lines of --help: "lumora COMMAND ...", continuation lines joined.
usage=$(printf '%s\n' "$help" | sed -n '1,/^$/p' | sed 's/^Usage://' |
        awk '/^ *lumora/ { if (line) print line; line = $0; next } NF { line = line " " $0 } END { print line }' |
        sed 's/^ *//; s/  */ /g')

# Offers of the completion for the words typed so far (the last one being completed).
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _lumora
           printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" lumora "$@"
}

commands=()
while read -r line; do
  grep -qxF "$line" <<<"$synopsis" || fail "the man page's synopsis lacks: $line"
  words=($line)
  [[ ${words[1]:-} == --* ]] || continue
  command=${words[1]}
  commands+=("$command")
  grep -q -- "^$command\\( \\|$\\)" <<<"$options_section" || fail "the man page does not describe $command"
  # The options the command takes, and the values it lists.
  options=$(grep -o '\[--[a-z-]*' <<<"$line" | tr -d '[' | sort -u || true)
  # After the command's own value, if it has one ("--convert ks", "--render OUT.png").
  value=()
  [[ -z ${words[2]:-} || ${words[2]} == \[* ]] || value=("${words[2]%%|*}")
  offered=$(complete_words "$command" "${value[@]}" --)
  [ "$options" = "$offered" ] ||
    fail "completion after $command offers [$(echo $offered)], --help lists [$(echo $options)]"
  for option in $options; do
    grep -q -- "^$option\\( \\|$\\)" <<<"$options_section" || fail "the man page has no entry for $option"
  done
  for choice_word in $(grep -oE '(--[a-z-]+ )?[a-z0-9]+(\|[a-z0-9]+)+' <<<"$line" | tr ' ' '='); do
    owner=${choice_word%%=*} choices=${choice_word#*=}
    [[ $choice_word == *=* ]] || owner=$command
    want=$(tr '|' '\n' <<<"$choices" | sort)
    got=$(complete_words "$owner" "")
    [ "$want" = "$got" ] || fail "completion after $owner offers [$(echo $got)], --help lists [$(echo $want)]"
  done
done <<<"$usage"

first_offers=$(complete_words --)
[ "$(printf '%s\n' "${commands[@]}" | sort -u)" = "$first_offers" ] ||
  fail "completion of the first word offers [$(echo $first_offers)], --help lists [${commands[*]}]"
[ $failed -eq 0 ] && echo "help, man page and completion agree: ${#commands[@]} commands"
exit $failed
