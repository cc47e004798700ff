# bash completion for quillstone                            -*- shell-script -*-

_quillstone() {
    local cur prev words cword
    _init_completion || return

    local commands="render export print printers info help"
    local data="--data --csv-separator --db --sql --param --key --strict --help"
    local pdf="--title --author --subject --keywords --pdfa --attach"

    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands --version -V --help" -- "$cur"))
        return
    fi
    local command=${words[1]}

    case $prev in
        --csv-separator)
            COMPREPLY=($(compgen -W "comma semicolon tab" -- "$cur"))
            return ;;
        --zoom)
            COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8" -- "$cur"))
            return ;;
        --printer)
            COMPREPLY=($(compgen -W "$(quillstone printers 2>/dev/null)" -- "$cur"))
            return ;;
        --data)
            _filedir '@(json|csv)'
            return ;;
        --pdf)
            _filedir pdf
            return ;;
        --json)
            _filedir json
            return ;;
        --xlsx)
            _filedir xlsx
            return ;;
        --csv)
            _filedir csv
            return ;;
        --manifest | --attach | --png)
            _filedir
            return ;;
        --db | --sql | --param | --key | --title | --author | --subject | --keywords | --split-by | --shard | --jobs)
            return ;;
    esac

    if [[ $command == help ]]; then
        [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi

    if [[ $cur == -* ]]; then
        local options
        case $command in
            render) options="$data $pdf --pdf --png --framed --zoom --xlsx --csv --csv-raw --split-by --json --shard --jobs --manifest --resume" ;;
            export) options="$data --json --wysiwyg" ;;
            print) options="$data --printer" ;;
            info) options="--key --help" ;;
            *) options="--help" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    # REPORT: a report file or a layout text.
    _filedir '@(qsr|qsl)'
} &&
    complete -F _quillstone quillstone

# ex: filetype=sh
