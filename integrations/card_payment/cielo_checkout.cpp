#include "integrations/card_payment/cielo_checkout.h"

#include <cmath>
#include <optional>

#include "integrations/card_payment/cielo_link.h"
#include "integrations/card_payment/cielo_retorno.h"
#include "integrations/rest/integracao_registro.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva::integrations {

namespace {

constexpr const char* kPedidoSQL =
    "SELECT p.numero_pedido, p.sequencial_pedido, p.id_link, p.order_number_link, p.situacao, "
    "p.cartao_situacao, e.prec_acresc_pre_autorizado, e.tipo_integracao_api, e.id_integracao_api, "
    "e.id_auto_texto_integracao, "
    "NVL((SELECT h.valor FROM korva_ven.historico_transacao_cartao h "
    "     WHERE h.id_historico_transacao_cartao = (SELECT MAX(h2.id_historico_transacao_cartao) "
    "       FROM korva_ven.historico_transacao_cartao h2 WHERE h2.sequencial_pedido = p.sequencial_pedido)), 0) "
    "  valor_enviado, "
    "(SELECT SUM(t.valor) FROM korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t "
    "  WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "    AND r.sequencial_pedido = p.sequencial_pedido) valor_titulos "
    "FROM korva_ven.pedido p, korva_fin.especie_cobranca e "
    "WHERE e.id_especie_cobranca(+) = p.id_especie_cobranca AND p.sequencial_pedido = :sequencial_pedido";

long long Centavos(double valor) { return std::llround(valor * 100.0); }

std::string Trim(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(" \t\r\n");
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t\r\n") - inicio + 1);
}

struct DadosPedido {
  std::string numeroPedido;
  std::string idLink;
  std::string orderNumberLink;
  std::string cartaoSituacao;
  int tipoIntegracaoApi = 0;
  std::string idIntegracaoApi;
  long long valorEnviado = 0;
  long long valorTotalNota = 0;
};

// The order as the checks and the calls need it; nullopt when there is no such order.
std::optional<DadosPedido> LePedido(data::Database& conexao, double sequencial) {
  data::Query TPedido;
  TPedido.SetDatabase(&conexao);
  TPedido.SQL.SetText(kPedidoSQL);
  TPedido.ParamByName("sequencial_pedido").SetAsFloat(sequencial);
  TPedido.Open();
  if (TPedido.IsEmpty()) return std::nullopt;
  DadosPedido pedido;
  pedido.numeroPedido = TPedido.FieldByName("numero_pedido").AsString();
  pedido.idLink = TPedido.FieldByName("id_link").AsString();
  pedido.orderNumberLink = TPedido.FieldByName("order_number_link").AsString();
  pedido.cartaoSituacao = TPedido.FieldByName("cartao_situacao").AsString();
  pedido.tipoIntegracaoApi = TPedido.FieldByName("tipo_integracao_api").AsInteger();
  pedido.idIntegracaoApi = FormatFloat("0", TPedido.FieldByName("id_integracao_api").AsFloat());
  pedido.valorEnviado = Centavos(TPedido.FieldByName("valor_enviado").AsFloat());
  pedido.valorTotalNota = TPedido.FieldByName("valor_titulos").IsNull()
                              ? pedido.valorEnviado
                              : Centavos(TPedido.FieldByName("valor_titulos").AsFloat());
  TPedido.Close();
  return pedido;
}

// True when the order's last pre-authorisation (or, without a validity on it, the order's
// delivery date) has not passed yet; false when the order has no pre-authorisation.
bool AutorizacaoVigente(data::Database& conexao, double sequencial) {
  data::Query consulta;
  consulta.SetDatabase(&conexao);
  consulta.SQL.SetText(
      "SELECT COUNT(*) quantidade, "
      "CASE WHEN NVL(MAX(h.vigencia_autorizacao), MAX(p.data_entrega)) >= SYSDATE THEN 1 ELSE 0 END vigente "
      "FROM korva_ven.historico_transacao_cartao h, korva_ven.pedido p "
      "WHERE p.sequencial_pedido = h.sequencial_pedido AND h.sequencial_pedido = :pedido AND h.operacao = 'A'");
  consulta.ParamByName("pedido").SetAsFloat(sequencial);
  consulta.Open();
  return consulta.FieldByName("quantidade").AsInteger() > 0 && consulta.FieldByName("vigente").AsInteger() == 1;
}

// Renews the API's bearer token when it has expired (a null validity counts as expired).
void ValidaToken(TQuorivelCheckoutConn& conn, data::Database& principal, const std::string& chave,
                 const std::string& idApi, std::chrono::milliseconds tempoResposta) {
  data::Query dados;
  dados.SetDatabase(&conn.FDConnection());
  dados.SQL.SetText("SELECT validade_token FROM korva_mat.integracao_api WHERE id_integracao_api = :id_api");
  dados.ParamByName("id_api").SetAsFloat(StrToFloat(idApi));
  dados.Open();
  const bool vigente = !dados.IsEmpty() && !dados.FieldByName("validade_token").IsNull() &&
                       Now() < dados.FieldByName("validade_token").AsDateTime();
  dados.Close();
  if (vigente) return;
  // Why the renewal failed, as the checkout connection tells it (its own words, never the token
  // endpoint's answer).
  std::string causa;
  try {
    TQuorivelCheckoutConn renovacao(principal);
    renovacao.Http().SetTimeout(tempoResposta);
    if (!renovacao.RecursoHabilitado(idApi, "Token")) throw Exception("Falha ao gerar o Token de Autenticação.");
    int status = 0;
    std::string retorno;
    const std::string resultado =
        renovacao.RequestJson(idApi, "I", renovacao.RetornaNomeServico(idApi, "Token"), "", chave,
                              nlohmann::ordered_json::object(), "", status, retorno, "I", TAutenticacao::BASIC, false, true);
    if (resultado != "OK") causa = MensagemDoResultado(resultado);
    if (resultado != "OK" || status < 200 || status > 299) throw Exception("Falha ao gerar o Token de Autenticação.");
    const TokenRenovado renovado = LeTokenRenovado(retorno);
    const TDateTime validade = Now() + static_cast<double>(renovado.segundos) / 86400.0;
    conn.FDConnection().Connection().Execute(
        "UPDATE korva_mat.integracao_api SET token = :token, validade_token = :validade "
        "WHERE id_integracao_api = :id_api",
        {{"TOKEN", Variant(renovado.token)}, {"VALIDADE", Variant::FromDate(validade)},
         {"ID_API", Variant(StrToFloat(idApi))}});
  } catch (const std::exception&) {
    // The renewal's own failure texts may carry the token endpoint's answer: never shown.
    throw Exception(causa.empty() ? std::string("Falha ao gerar novo token.") : "Falha ao gerar novo token. " + causa);
  }
}

}  // namespace

TCieloCheckout::TCieloCheckout(data::Database& principal) : principal_(principal) {}

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::CriarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::AtualizarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::ConsultarLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::ExcluirLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::PagamentoIDLink, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
  return Executa(Operacao::PagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

std::string TCieloCheckout::Executa(Operacao operacao, const std::string& AIdPedido, std::string& AJsonRetorno) {
  AJsonRetorno.clear();
  double sequencial = 0;
  if (!TryStrToFloat(AIdPedido, sequencial)) sequencial = 0;
  const std::string chave = FormatFloat("0", sequencial);
  try {
    TQuorivelCheckoutConn conn(principal_);
    conn.Http().SetTimeout(TempoResposta);
    data::Database& conexao = conn.FDConnection();
    // A new link is priced with the species' current pre-authorisation surcharge (committed by
    // itself outside a transaction; within a caller's, kept for the caller to commit).
    if (operacao == Operacao::CriarLink && !AIdPedido.empty() && AIdPedido != "0")
      conexao.Connection().Execute("BEGIN korva_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:pedido); END;",
                                   {{"PEDIDO", Variant(sequencial)}});

    const std::optional<DadosPedido> pedido = LePedido(conexao, sequencial);
    if (!pedido) return "Pedido não foi encontrado, Verifique.";
    if (pedido->tipoIntegracaoApi != 1) return "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
    const bool usaIdLink = operacao == Operacao::AtualizarLink || operacao == Operacao::ConsultarLink ||
                           operacao == Operacao::ExcluirLink || operacao == Operacao::PagamentoIDLink;
    if (usaIdLink && Trim(pedido->idLink).empty()) return "ID Link Checkout Cielo não localizado, Verifique.";
    if (operacao == Operacao::PagamentoOrderNumber && pedido->orderNumberLink.empty())
      return "Order Number Link não gerado para o pedido, Verifique.";
    if (operacao == Operacao::Cancelar && pedido->cartaoSituacao == "C")
      return "A Transação já está cancelado no sistema Cielo, Verifique.";
    const bool transacao = operacao == Operacao::Capturar || operacao == Operacao::Cancelar;
    if (transacao && pedido->valorEnviado < pedido->valorTotalNota)
      return "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.";

    std::string recurso, verbo, parametro;
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    const std::string quantia = pedido->valorEnviado != pedido->valorTotalNota
                                    ? "?amount=" + std::to_string(pedido->valorTotalNota)
                                    : "";
    switch (operacao) {
      case Operacao::CriarLink: recurso = "CriarLinkPagamento"; verbo = "I"; break;
      case Operacao::AtualizarLink: recurso = "AtualizarLinkPagamento"; verbo = "U"; parametro = pedido->idLink; break;
      case Operacao::ConsultarLink: recurso = "ConsultarLinkPagamento"; verbo = "G"; parametro = pedido->idLink; break;
      case Operacao::ExcluirLink: recurso = "ExcluirLinkPagamento"; verbo = "D"; parametro = pedido->idLink; break;
      case Operacao::PagamentoIDLink:
        recurso = "ConsultarPagamentoIDLink"; verbo = "G"; parametro = pedido->idLink + "/payments"; break;
      case Operacao::PagamentoOrderNumber:
        recurso = "ConsultarPagamentoCheckoutOrderNumber"; verbo = "G"; parametro = pedido->orderNumberLink; break;
      case Operacao::Capturar:
        recurso = "CapturarTransacao"; verbo = "U"; parametro = pedido->orderNumberLink + "/capture" + quantia; break;
      case Operacao::Cancelar:
        recurso = "CancelarTransacao"; verbo = "U"; parametro = pedido->orderNumberLink + "/void" + quantia; break;
    }

    std::string resultado = "OK";
    const std::string& idApi = pedido->idIntegracaoApi;
    if (conn.RecursoHabilitado(idApi, recurso)) {
      const bool vigente = operacao == Operacao::PagamentoIDLink ? AutorizacaoVigente(conexao, sequencial) : true;
      ValidaToken(conn, principal_, chave, idApi, TempoResposta);
      if (operacao == Operacao::CriarLink || operacao == Operacao::AtualizarLink)
        corpo = DocumentoLink(conexao, sequencial, pedido->numeroPedido, operacao == Operacao::CriarLink);
      int status = 0;
      resultado = conn.RequestJson(idApi, verbo, conn.RetornaNomeServico(idApi, recurso), recurso, chave,
                                   corpo, parametro, status, AJsonRetorno, verbo,
                                   TAutenticacao::OAUTH2, operacao == Operacao::PagamentoIDLink, vigente);
    }
    if (resultado != "OK") return resultado;

    switch (operacao) {
      case Operacao::CriarLink: GravaRetornoLink(conexao, sequencial, AJsonRetorno, "I"); break;
      case Operacao::AtualizarLink: GravaRetornoLink(conexao, sequencial, AJsonRetorno, "U"); break;
      case Operacao::ConsultarLink: GravaRetornoLink(conexao, sequencial, AJsonRetorno, "G"); break;
      case Operacao::ExcluirLink: GravaRetornoLink(conexao, sequencial, AJsonRetorno, "D"); break;
      case Operacao::PagamentoIDLink: GravaRetornoPagamentoIDLink(conexao, sequencial, AJsonRetorno); break;
      case Operacao::PagamentoOrderNumber: GravaRetornoPagamentoOrderNumber(conexao, sequencial, AJsonRetorno); break;
      case Operacao::Capturar: GravaRetornoTransacao(conexao, sequencial, AJsonRetorno, pedido->valorTotalNota, "U"); break;
      case Operacao::Cancelar: GravaRetornoTransacao(conexao, sequencial, AJsonRetorno, pedido->valorTotalNota, "D"); break;
    }
    return "OK";
  } catch (const std::exception& erro) {
    // No operation raises: a database error or an unreadable answer is the result's text.
    return erro.what();
  }
}

}  // namespace korva::integrations
