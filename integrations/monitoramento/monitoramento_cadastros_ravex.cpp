// The Ravex master data of a load and of its orders: the vehicle's fleet type, its owner as a
// carrier and the vehicle itself; the order customer's type as a reference group, the state and
// city of the delivery address, the customer as a reference point and each product. Each record
// is sent once: the id Ravex answers is kept on the ERP's row and later sends skip it.
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

#include <cstdio>

#include "platform/net/percent_encoding.h"

namespace korva::integrations {

namespace {

using Tela = TF_IntegracaoMonitoramentoViagens;

// Body passed with the GET look-ups and logged as what was sent. An empty text would mean a
// request without a body.
constexpr const char* kVazio = "{}";
constexpr const char* kConsole = ", verifique no console de integração";

std::string Texto(data::Query& query, const char* nome) { return query.FieldByName(nome).AsString(); }

// Prefers the provider's own answer, because a refused answer raises a silent stop whose message
// says nothing of the cause. When no answer arrived, as with a lost connection, the exception text
// is all there is.
std::string TextoResposta(const Tela::Resposta& resposta, const Exception& erro) {
  return resposta.recebida ? resposta.texto : std::string(erro.what());
}

// A value put into the URL of a look-up, percent-encoded as one path segment: a city name with
// blanks or accents must still reach the provider, and a "/" or "?" of it cannot change where
// the request goes.
std::string ValorUrl(const std::string& valor) {
  // Works byte by byte: a blank (0x20) becomes "%20" and "/" (0x2F) becomes "%2F". An "ã" stored
  // in UTF-8 is two bytes, C3 A3, and becomes "%C3%A3".
  std::string texto;
  for (const char c : valor) {
    // Where char is signed, byte C3 is negative and would be formatted as FFFFFFC3, which the
    // small buffer would cut to "%FF". The conversion keeps it at C3.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (net::IsAsciiAlphanumeric(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      texto += c;
    } else {
      // Room for the percent sign, two hexadecimal digits and the terminating null.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      texto += escape;
    }
  }
  return texto;
}

// The customer as a reference point; the update leaves the city out.
nlohmann::ordered_json PontoReferencia(data::Query& pedido, bool comCidade) {
  // ordered_json writes the members in the order they are assigned here, so moving a line changes
  // the body sent.
  nlohmann::ordered_json ponto;
  ponto["codigo"] = Texto(pedido, "codigo_cliente");
  ponto["tipoPessoa"] = "F";
  ponto["cnPjCpf"] = Texto(pedido, "cgc");
  ponto["numeroIdentificacao"] = Texto(pedido, "inscricao_estadual");
  ponto["nome"] = Texto(pedido, "razao_social");
  ponto["telefone"] = Texto(pedido, "TELEFONE");
  ponto["email"] = Texto(pedido, "e_mail");
  ponto["contato"] = Texto(pedido, "contato");
  ponto["endereco"] = Texto(pedido, "ENDERECO");
  ponto["complemento"] = "";
  ponto["bairro"] = Texto(pedido, "BAIRRO");
  ponto["cep"] = Texto(pedido, "CEP");
  ponto["latitude"] = Texto(pedido, "latitude");
  ponto["longitude"] = Texto(pedido, "longitude");
  ponto["grupoReferenciaId"] = Texto(pedido, "grupoReferenciaId");
  // The city id is read from the order row. ObterCidade stores it by an UPDATE on the table, not
  // in this row, so the row has to hold the id before the customer is sent.
  if (comCidade) ponto["cidadeId"] = Texto(pedido, "id_cidade_Ravex");
  return ponto;
}

}  // namespace

// Shared path of the registrations: open the resource, send, test the answer, then let `gravar`
// store the id and log. `gravar` runs inside the guarded block, so an error while storing is
// reported as a failed registration too, even though the provider has accepted the record.
bool TF_IntegracaoMonitoramentoViagens::RegistraRavex(double AIdAPI, const RegistroRavex& registro,
                                                      const std::function<void(const Resposta&)>& gravar) {
  exibirLog(registro.progresso, clBlack);
  // Called outside the try: a missing login or resource stops the action from here, without the
  // failure line below and regardless of `registro.parar`.
  AbreRecurso(AIdAPI, registro.recurso, registro.recursoFalha);
  Resposta resposta;
  try {
    // The suffix is joined to the resource URL as it is, with no separator added, so the
    // registered URL has to end with one where an id follows.
    resposta = Executa(registro.metodo, Recurso() + registro.sufixoUrl, registro.corpo);
    // The parsed value is dropped; the call matters because JSON that is not an object, such as a
    // bare list, raises here. Text that is not JSON passes and is left to the success test.
    AnalisaResposta(resposta.texto);
    // The stop lands in the catch just below, so a refusal and a lost connection share one failure
    // path.
    if (!SucessoRavex(resposta)) Abort();
    vStatusCode = 200;
    gravar(resposta);
  } catch (const Exception& erro) {
    // If the exchange itself raised, `resposta` still has its defaults: status 0, empty text and
    // `recebida` false.
    FalhaOperacao(resposta, registro.recursoFalha, registro.corpo, registro.identificadorFalha);
    exibirLog(registro.linhaFalha + TextoResposta(resposta, erro) + kConsole, clRed);
    // Raised inside the handler, this stop leaves the method and ends at ExecutaBotao, which
    // writes the failure row. With `parar` false the caller gets false and has to test it.
    if (registro.parar) Abort();
    return false;
  }
  return true;
}

// --- vehicles ---

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso) {
  // The body is taken from the current row of Q_TipoVeiculo, which must be open on the vehicle's
  // type. The same row supplies the key of the update.
  nlohmann::ordered_json tipo;
  tipo["nome"] = Texto(Q_TipoVeiculo, "nome");
  tipo["peso"] = Texto(Q_TipoVeiculo, "peso");
  tipo["cubagem"] = Texto(Q_TipoVeiculo, "cubagem");
  tipo["tara"] = Texto(Q_TipoVeiculo, "tara");
  tipo["descricao"] = "";
  tipo["ehCavalo"] = false;
  const std::string corpo = tipo.dump();
  // The braces fill RegistroRavex by position, so their order must follow the struct's fields;
  // `parar` is omitted and stays true. The lambda captures `corpo` by reference, which holds
  // because RegistraRavex calls it before returning.
  return RegistraRavex(AIdAPI,
                       {"Enviando Tipo Veículo...", ARecurso, "enviarTipoVeiculo", "POST", "", corpo, "Envio de Tipo Veículo Pendente",
                        "Atenção! Falha no Envio do Tipo Veículo - "},
                       [&](const Resposta& resposta) {
                         // Ravex answers a creation with the new id in "data":
                         // {"success":true,"data":57} yields the text "57", which is stored on the
                         // fleet type.
                         Executa("UPDATE korva_fro.tipo_frota SET id_integracao_ravex = :id WHERE codigo_tipo = :tipo",
                                 {{"id", Variant(getCamposJsonString(resposta.texto, "data"))},
                                  {"tipo", Q_TipoVeiculo.FieldByName("codigo_tipo").AsVariant()}});
                         exibirLog("Tipo Veículo enviado com sucesso...", clGreen);
                         GravaLogIntegracao(ARecurso, 0, "Envio de Tipo Veículo Concluído", resposta.texto, corpo,
                                            Texto(Q_TipoVeiculo, "codigo_tipo"), 200, AIdAPI);
                       });
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
  nlohmann::ordered_json veiculo;
  veiculo["transportadoraId"] = Texto(Q_Veiculo, "transportadorid");
  veiculo["tipoVeiculoId"] = Texto(Q_Veiculo, "tipoVeiculoId");
  veiculo["frota"] = Texto(Q_Veiculo, "frota");
  veiculo["placa"] = Texto(Q_Veiculo, "placa");
  veiculo["peso"] = PontoDecimal(Texto(Q_Veiculo, "peso"));
  veiculo["cubagem"] = Texto(Q_Veiculo, "cubagem");
  veiculo["tara"] = PontoDecimal(Texto(Q_Veiculo, "tara"));
  veiculo["eixos"] = Texto(Q_Veiculo, "tipo_rodado");
  veiculo["spot"] = false;
  veiculo["estrangeiro"] = false;
  const std::string corpo = veiculo.dump();
  return RegistraRavex(AIdAPI,
                       {"Enviando Veículo", ARecurso, "enviarVeiculo", "POST", "", corpo, "Envio de Veículo Pendente",
                        "Atenção! Falha no Envio do Veículo - "},
                       [&](const Resposta& resposta) {
                         // Read once because the id goes both to the equipment row and to the log
                         // row as its identifier.
                         const std::string id = getCamposJsonString(resposta.texto, "data");
                         Executa("UPDATE korva_fro.equipamento SET id_integracao_ravex = :id "
                                 "WHERE codigo_equipamento = :veiculo",
                                 {{"id", Variant(id)}, {"veiculo", Q_Veiculo.FieldByName("CODIGO_EQUIPAMENTO").AsVariant()}});
                         exibirLog("Veículo enviado com sucesso...", clGreen);
                         GravaLogIntegracao(ARecurso, 0, id, resposta.texto, corpo, Texto(Q_Veiculo, "CODIGO_EQUIPAMENTO"),
                                            200, AIdAPI);
                       });
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
  // The update names the owner's id "tipoVeiculoId", as the provider's update has always
  // received it.
  nlohmann::ordered_json veiculo;
  veiculo["tipoVeiculoId"] = Texto(Q_Veiculo, "transportadorid");
  // The plate and the axles are not part of the update; the vehicle is identified by the id at the
  // end of the URL.
  veiculo["frota"] = Texto(Q_Veiculo, "frota");
  veiculo["peso"] = Texto(Q_Veiculo, "peso");
  veiculo["cubagem"] = Texto(Q_Veiculo, "cubagem");
  veiculo["tara"] = Texto(Q_Veiculo, "tara");
  veiculo["spot"] = true;
  const std::string corpo = veiculo.dump();
  // The PUT address is the resource URL followed by the id kept from the earlier send, so the
  // vehicle must already have one.
  return RegistraRavex(AIdAPI,
                       {"Enviando Atualização Veículo...", ARecurso, "alterarVeiculo", "PUT", Texto(Q_Veiculo, "id_integracao_ravex"),
                        corpo, "Atualização de Veículo Pendente", "Atenção! Falha na Atualização do Veículo - "},
                       [&](const Resposta& resposta) {
                         const std::string id = getCamposJsonString(resposta.texto, "data");
                         // The id in the answer replaces the stored one, and it is the id the next
                         // update will address.
                         Executa("UPDATE korva_fro.equipamento SET id_integracao_ravex = :id "
                                 "WHERE codigo_equipamento = :veiculo",
                                 {{"id", Variant(id)}, {"veiculo", Q_Veiculo.FieldByName("CODIGO_EQUIPAMENTO").AsVariant()}});
                         exibirLog("Veículo enviado com sucesso...", clGreen);
                         GravaLogIntegracao(ARecurso, 0, id, resposta.texto, corpo, Texto(Q_Veiculo, "CODIGO_EQUIPAMENTO"),
                                            200, AIdAPI);
                       });
}

// --- the vehicle's owner as a carrier ---

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const std::string& ARecurso) {
  // Two results count as success: the carrier was found and its id stored, or Ravex does not know
  // it. Both answer true, so the caller reads vExisteTransportadora to tell them apart.
  exibirLog("Localizando Transportadora...", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "localizarTransportadora");
  Resposta resposta;
  try {
    // The document searched comes from Q_TipoVeiculo, while the owner updated below comes from
    // Q_Veiculo, so both queries must stand on the same vehicle.
    resposta = Executa("GET", Recurso() + Texto(Q_TipoVeiculo, "CNPJ_CPF"), kVazio);
    AnalisaResposta(resposta.texto);
    // Assigned once an answer has been read; if the exchange raises, the flag keeps its earlier
    // value.
    vExisteTransportadora = SucessoRavex(resposta);
    if (!vExisteTransportadora) return true;
    vStatusCode = 200;
    // A look-up carries the id in a member "id", not in "data". The search goes into nested
    // objects, so {"data":{"id":57}} gives "57".
    const std::string id = getCamposJsonString(resposta.texto, "id");
    Executa("UPDATE korva_fro.proprietario SET id_integracao_ravex = :id WHERE codigo_proprietario = :proprietario",
            {{"id", Variant(id)}, {"proprietario", Q_Veiculo.FieldByName("codigo_proprietario").AsVariant()}});
    exibirLog("Atualização Transportadora enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, id, resposta.texto, kVazio, Texto(Q_Veiculo, "codigo_proprietario"), 200, AIdAPI);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "localizarTransportadora", kVazio, "Consulta de Transportadora Pendente");
    exibirLog("Atenção! Falha na Consulta da Transportadora - " + TextoResposta(resposta, erro) + kConsole, clRed);
    Abort();
  }
  return true;
}

// --- the orders' customers and products ---

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso) {
  // The group is named after the order customer's type.
  data::Query tipo;
  tipo.SQL.SetText("SELECT descricao FROM korva_fin.tipo_cliente WHERE sequencial_tipo_cliente = :tipo");
  // openQuerys("EnviaPedidoRavex") fills vSequencialTipoCliente and opens Q_ValidaClienteRavex, so
  // it has to run before this operation.
  tipo.ParamByName("tipo").SetAsFloat(vSequencialTipoCliente);
  tipo.Open();
  const std::string chave = Texto(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
  // The nested braces make an object with one member, {"nome":"..."}: the JSON library reads a
  // list of pairs that start with a string as an object.
  const std::string corpo = nlohmann::ordered_json{{"nome", Texto(tipo, "descricao")}}.dump();
  return RegistraRavex(AIdAPI,
                       {"Enviando Tipo de Cliente...", ARecurso, "enviarGrupoReferencia", "POST", "", corpo,
                        "Envio de Grupo de Referência Pendente", "Atenção! Falha no Envio do Grupo de Referência - "},
                       [&](const Resposta& resposta) {
                         // The id is kept on the customer type, so customers of the same type
                         // share one reference group.
                         Executa("UPDATE korva_fin.tipo_cliente SET id_integracao_ravex = :id "
                                 "WHERE sequencial_tipo_cliente = :tipo",
                                 {{"id", Variant(getCamposJsonString(resposta.texto, "data"))},
                                  {"tipo", Variant(vSequencialTipoCliente)}});
                         exibirLog("Tipo de Cliente enviado com sucesso...", clGreen);
                         GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio do Grupo de Referência Concluído",
                                            resposta.texto, corpo, chave, 200, AIdAPI);
                       });
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
  const std::string corpo = PontoReferencia(Q_Pedido, true).dump();
  return RegistraRavex(AIdAPI,
                       {"Enviando Ponto de Referencia...", ARecurso, "enviarPontoReferencia", "POST", "", corpo,
                        "Envio de Ponto de Referência Pendente", "Atenção! Falha no Envio do Ponto de Referência - "},
                       [&](const Resposta& resposta) {
                         const std::string id = getCamposJsonString(resposta.texto, "data");
                         // The body comes from Q_Pedido but the row updated is that of
                         // vCodigoCliente; openQuerys sets both from the same order.
                         Executa("UPDATE korva_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :cliente",
                                 {{"id", Variant(id)}, {"cliente", Variant(vCodigoCliente)}});
                         exibirLog("Ponto de Referência enviado com sucesso...", clGreen);
                         GravaLogIntegracao(ARecurso, 0, "Envio de Ponto de Referência Concluído", resposta.texto, corpo,
                                            id, 200, AIdAPI);
                       });
}

// Follows the steps of RegistraRavex with its own differences: the id is read from "id" instead of
// "data", a failure is identified by the load number, and the red line carries no console hint.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Alterando Ponto de Referência...", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "AlterarPontoReferencia");
  const std::string corpo = PontoReferencia(Q_Pedido, false).dump();
  Resposta resposta;
  try {
    // The customer's reference point id closes the URL, so this applies to a customer already
    // registered at Ravex.
    resposta = Executa("PUT", Recurso() + Texto(Q_Pedido, "pontoReferenciaId"), corpo);
    AnalisaResposta(resposta.texto);
    if (!SucessoRavex(resposta)) Abort();
    const std::string id = getCamposJsonString(resposta.texto, "id");
    Executa("UPDATE korva_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :cliente",
            {{"id", Variant(id)}, {"cliente", Variant(vCodigoCliente)}});
    exibirLog("Ponto de Referência alterado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Update de Ponto de Referência Concluído", resposta.texto, corpo, id, 200, AIdAPI);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "AlterarPontoReferencia", corpo, NumeroRomaneio());
    exibirLog("Atenção! Falha na Alteração do Ponto de Referência - " + TextoResposta(resposta, erro), clRed);
    Abort();
  }
  return true;
}

// The body describes the current row of Q_ItemPedido, while the update and the log use
// vSequencialProduto. The caller must set that field for the same item before calling.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const std::string& ARecurso) {
  const std::string produto = SemDecimais(vSequencialProduto);
  nlohmann::ordered_json corpoJson;
  corpoJson["codigo"] = Texto(Q_ItemPedido, "codigo_produto");
  corpoJson["descricao"] = Texto(Q_ItemPedido, "descricao");
  corpoJson["unidade"] = Texto(Q_ItemPedido, "unidade_medida_indea");
  corpoJson["pesoLiquido"] = Texto(Q_ItemPedido, "peso_liquido");
  corpoJson["pesoBruto"] = Texto(Q_ItemPedido, "peso_bruto");
  const std::string corpo = corpoJson.dump();
  // A product the provider refuses ends the order send quietly: no silent stop, no failure row.
  RegistroRavex registro{"Enviando Produto: " + produto, ARecurso, "enviarProdutos", "POST", "", corpo, "Envio de Produto Pendente",
                         "Atenção! Falha no Envio do Produto - "};
  // This covers the exchange and the storing of the id; a missing login or resource still stops
  // the action inside AbreRecurso. The caller has to test the false returned.
  registro.parar = false;
  return RegistraRavex(AIdAPI, registro, [&](const Resposta& resposta) {
    Executa("UPDATE korva_ven.produto SET id_integracao_ravex = :id WHERE sequencial_produto = :produto",
            {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"produto", Variant(vSequencialProduto)}});
    exibirLog("Produto: " + produto + " enviado com sucesso!", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Envio de Produto Concluído", resposta.texto, corpo, produto, 200, AIdAPI);
  });
}

// --- state and city of the delivery address ---

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const std::string& ARecurso) {
  // The state announces itself before the parameter checks, whereas the city's progress line
  // appears after they pass.
  exibirLog("Buscando Estado...", clBlack);
  return ObtemLocalidade(AIdAPI, ARecurso, true);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const std::string& ARecurso) {
  return ObtemLocalidade(AIdAPI, ARecurso, false);
}

// Answers true when the place was found and also when Ravex does not know it; false when a check
// or the exchange fails, with vErro set in both cases.
bool TF_IntegracaoMonitoramentoViagens::ObtemLocalidade(double AIdAPI, const std::string& ARecurso, bool estado) {
  const std::string nome = estado ? "ObterEstado" : "obterCidade";
  bool resultado = true;
  // Both checks run and neither stops: a look-up that cannot run leaves the order send to see
  // vErro.
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  // Records a look-up that could not start. Status 999 matches none of the codes ExecutaBotao
  // translates, so no communication message is shown for it.
  const auto falha = [&](const std::string& identificador, const std::string& linha) {
    vStatusCode = 999;
    vRecurso = nome;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(linha, clRed);
    resultado = false;
    vErro = true;
  };
  // Both failures can occur in one call. Two red lines are then written, and the fields keep the
  // second one, with "Recurso Pendente" as the identifier.
  if (!LoginParametrizado())
    falha("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
  if (!RecursoParametrizado(ARecurso))
    falha("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " + SemDecimais(AIdAPI) +
                                  ", verifique no console de Integração.");
  if (vErro) return resultado;
  if (!estado) exibirLog("Buscando Cidade...", clBlack);
  std::string url = Recurso();
  if (estado) {
    // The registered URL holds markers that are replaced by the order's values: ":pais/:sigla"
    // with UF "SP" becomes "Brasil/SP".
    url = SubstituiTodos(url, ":sigla", ValorUrl(Texto(Q_Pedido, "UF")));
    url = SubstituiTodos(url, ":pais", "Brasil");
  } else {
    // The city search needs the state id Ravex gave, so the state must have been obtained and be
    // present in the order row. ValorUrl also encodes ":", so an inserted value cannot be taken
    // for the next marker.
    url = SubstituiTodos(url, ":estadoId", ValorUrl(Texto(Q_Pedido, "id_uf_ravex")));
    url = SubstituiTodos(url, ":nome", ValorUrl(Texto(Q_Pedido, "cidade")));
  }
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    AnalisaResposta(resposta.texto);
    // An unknown place is a notice, not a failure: vErro stays as it was, nothing is stored and no
    // log row is written.
    if (!SucessoRavex(resposta)) {
      exibirLog(estado ? "Estado não encontrada" : "Cidade não encontrada", kCorDestaque);
      return resultado;
    }
    vStatusCode = 200;
    const std::string id = getCamposJsonString(resposta.texto, "id");
    // A column name cannot be a bound parameter, so it is joined into the SQL. It is one of two
    // fixed texts, and the values themselves stay bound.
    const std::string coluna = estado ? "id_uf_ravex" : "id_cidade_ravex";
    // The id goes to the row the address came from. An order marked "localEntrega" but without a
    // delivery place number falls back to the customer's row.
    if (Texto(Q_Pedido, "identificaUF") == "localEntrega" && !Q_Pedido.FieldByName("sequencial_local_entrega").IsNull())
      Executa("UPDATE korva_fin.local_entrega SET " + coluna + " = :id WHERE sequencial_local_entrega = :local",
              {{"id", Variant(id)}, {"local", Q_Pedido.FieldByName("sequencial_local_entrega").AsVariant()}});
    else
      Executa("UPDATE korva_fin.cliente SET " + coluna + " = :id WHERE codigo_cliente = :cliente",
              {{"id", Variant(id)}, {"cliente", Q_Pedido.FieldByName("codigo_cliente").AsVariant()}});
    exibirLog(estado ? "Estado encontrado com sucesso..." : "Cidade encontrado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, estado ? "ObterEstado" : "ObterCidade", resposta.texto, kVazio,
                       Texto(Q_Pedido, "sequencial_pedido"), 200, AIdAPI);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, nome, kVazio, estado ? "Localiza ObterEstado Pendente" : "Localiza Entrega Pendente");
    exibirLog(std::string(estado ? "Atenção! Falha no ObterEstado - " : "Atenção! Falha no Localiza Entrega - ") +
                  TextoResposta(resposta, erro) + kConsole,
              clRed);
    // Unlike the registrations, a failed look-up does not stop the action here; vErro and the
    // false answer tell the order send.
    vErro = true;
    return false;
  }
  return resultado;
}

}  // namespace korva::integrations
