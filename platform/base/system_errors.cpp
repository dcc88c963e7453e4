/*
 * Maps an errno value to a fixed Portuguese reason through one switch, so the wording does not
 * depend on the C library's locale. Codes that mean the same to the reader share a case and text.
 * The number arrives as an argument, so a caller reads errno right after the failed call, before
 * another library call can overwrite it.
 */
#include "platform/base/system_errors.h"

#include <cerrno>

namespace korva {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "o usuário não tem permissão para isso";
    case ENOSPC:
    case EDQUOT: return "o disco está cheio";
    case EFBIG: return "o arquivo passou do tamanho permitido";
    case EROFS: return "o disco só permite leitura";
    case ENOTDIR: return "parte do caminho não é uma pasta";
    case EISDIR: return "o caminho é uma pasta, não um arquivo";
    case EEXIST: return "já existe um arquivo com esse nome";
    case ENAMETOOLONG: return "o nome é longo demais";
    case EBUSY:
    case ETXTBSY: return "o recurso está em uso por outro programa";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case ENOMEM: return "falta memória";
    case EIO: return "houve um erro de leitura ou gravação no dispositivo";
    case ENXIO:
    case ENODEV: return "o dispositivo não está ligado ou não existe";
    case ENOTTY: return "o dispositivo não é uma porta serial";
    case EAGAIN: return "o recurso está ocupado no momento";
    case EINTR: return "a operação foi interrompida";
    case EPIPE: return "o destino deixou de receber os dados";
    case ENOEXEC: return "o programa não pode ser executado";
    // Zero lands here too, as the cases are all real error codes: 0 reads "erro do sistema nº 0".
    default: return "erro do sistema nº " + std::to_string(error);
  }
}

}  // namespace korva
