#!/usr/bin/zsh -f
# Completes a command line in a real interactive zsh, with the completion
# functions found in FUNCTIONS_DIR, and prints the candidates it offers, one
# per line. The line is typed into a pseudo-terminal followed by Tab; every
# match the completion adds is written to a file as it is added.
# Usage: zsh_complete.zsh FUNCTIONS_DIR LINE
emulate -L zsh
dir=$1
line=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
out=$home/matches
zmodload zsh/zpty || exit 2

cat >"$home/.zshrc" <<RC
PS1='' RPS1='' PS2=''
fpath=(${(q)dir} \$fpath)
autoload -Uz compinit && compinit -u -D
# Nothing runs: Return does nothing, Tab completes.
bindkey '^M' undefined-key
bindkey '^J' undefined-key
bindkey '^I' complete-word
zstyle ':completion:*' insert-tab false
# The matches of every compadd that adds them (those with -O, -A or -D only
# look at them), then a last line once the completion is over.
compadd() {
  local -a matches
  if [[ \${@[1,(i)(-|--)]} != *-(O|A|D)* ]]; then
    builtin compadd -O matches "\$@"
    (( \$#matches )) && print -rl -- "\${IPREFIX}"\${^matches} >>${(q)out}
  fi
  builtin compadd "\$@"
}
completion_done() { print -r -- '<done>' >>${(q)out} }
comppostfuncs=(completion_done)
print -r -- '<ready>' >>${(q)out}
RC

zpty shell "exec env ZDOTDIR=${(q)home} zsh -i"
integer tries
until grep -qx '<ready>' "$out" 2>/dev/null; do
  (( ++tries > 200 )) && { echo "zsh did not start" >&2; zpty -d shell; exit 2 }
  sleep 0.05
done
zpty -w -n shell "$line"$'\t'
until grep -qx '<done>' "$out" 2>/dev/null; do
  (( ++tries > 400 )) && { echo "zsh did not complete '$line'" >&2; zpty -d shell; exit 2 }
  sleep 0.05
done
zpty -d shell
grep -vx -e '<ready>' -e '<done>' "$out" | sort -u
