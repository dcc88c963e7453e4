#pragma once
// What the document service's stand-in keeps in its folder of what it answered, so that, started
// again on that folder, it answers as before: each document's answer ("<key>.resposta"), the
// correction letters registered for it ("<key>.cartas") and the service's counters and modes
// ("servico.estado"), each a text of "name=value" lines.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/common/arquivo_gravado.h"
#include "services/edoc/carta_correcao_emitida.h"
#include "services/edoc/document_service.h"

namespace korva::services {

std::string TextoResposta(const DocumentAnswer& resposta);
DocumentAnswer LerResposta(const std::string& texto);

std::string TextoCartas(const std::vector<CartaCorrecaoRegistrada>& cartas);
std::vector<CartaCorrecaoRegistrada> LerCartas(const std::string& texto);

// "name=value" lines of a map (values kept on one line each), and back.
std::string TextoValores(const std::map<std::string, std::string>& valores);
std::map<std::string, std::string> LerValores(const std::string& texto);

}  // namespace korva::services
