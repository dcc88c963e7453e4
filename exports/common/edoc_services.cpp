// What the electronic-document manager needs of the layouts, the receivables and the
// integrations, attached as each library loads: a configured duplicata layout prints the notes of
// the documents button, the boleto registration web client registers and prints the boletos of
// accounts that register them, the undo of an invoicing tells the webhooks of the stock that
// comes back, and the card sales of the NF-e flows are checked and captured through the card
// checkout client.
#include "edoc/manager/edoc_form.h"
#include "finance/boleto_api/cliente_plugboleto.h"
#include "finance/boleto_api/espera_plugboleto.h"
#include "frame/korva_clausula_in.h"
#include "integrations/card_payment/cielo_checkout.h"
#include "integrations/rest/integracao_registro.h"
#include "integrations/webhooks/reclassificacao.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "frame/print_entry/layout_entry.h"
#include "platform/data/database.h"
#include "platform/data/query.h"

namespace {

using korva::edoc::TF_eDoc;

// The duplicata layouts read the notes of IN-list key 0 and the duplicata statement of the
// invoiced-notes screen they are handed: the manager's notes (key 8) and statement go there.
bool ImprimeDuplicata(TF_eDoc& gerenciador, const std::string& nome) {
  korva::TProcImpressaoForm layout = nullptr;
  try {
    layout = korva::ResolveLayoutForm(nome);
  } catch (const korva::ErroCarregandoDll&) {
    return false;
  }
  korva::LimpaClausulaIn(0);
  {
    korva::data::Query notas;
    notas.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = :chave ORDER BY numero");
    notas.ParamByName("chave").SetAsInteger(korva::edoc::kClausulaDuplicatas);
    notas.Open();
    std::vector<korva::Variant> numeros;
    for (; !notas.Eof(); notas.Next()) numeros.push_back(notas.FieldByName("NUMERO").Value());
    for (const korva::Variant& numero : numeros) korva::InsereClausulaIn(0, numero);
  }
  auto tela = korva::CreateForm<korva::TF_Nota_Faturada>();
  tela->sql_impressao_duplicata = gerenciador.sql_impressao_duplicata;
  korva::TF_Nota_Faturada* variavel = tela.get();
  try {
    layout(&variavel);
  } catch (...) {
    korva::LimpaClausulaIn(0);
    throw;
  }
  korva::LimpaClausulaIn(0);
  return true;
}

std::string PostReclassificacao(TF_eDoc& /*gerenciador*/, const std::string& id, const std::string& operacao,
                                const std::string& tipo, const std::string& jsonRetorno) {
  korva::integrations::TReclassificacao reclassificacao(korva::data::DatabaseByName("Data_Base"));
  return reclassificacao.Post_Reclassificacao(id, operacao, tipo, jsonRetorno);
}

// The card checkout client over the library's shared database (each call opens its own
// connection from the hand-over parameters).
class TCheckoutCartaoCielo : public korva::edoc::TCheckoutCartao {
 public:
  // The results as the progress log shows them: an error JSON's message, not the JSON.
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& pedido, std::string& jsonRetorno) override {
    return korva::integrations::MensagemDoResultado(checkout_.ConsultarPagamentoCheckoutOrderNumber(pedido, jsonRetorno));
  }
  std::string CapturarTransacao(const std::string& pedido, std::string& jsonRetorno) override {
    return korva::integrations::MensagemDoResultado(checkout_.CapturarTransacao(pedido, jsonRetorno));
  }

 private:
  korva::integrations::TCieloCheckout checkout_{korva::data::DatabaseByName("Data_Base")};
};

const bool kServicosGerenciadorInstalados = [] {
  TF_eDoc::Servicos().imprimeDuplicata = &ImprimeDuplicata;
  TF_eDoc::Servicos().postReclassificacao = &PostReclassificacao;
  korva::edoc::TClienteRegistroBoleto& plugBoleto = TF_eDoc::ClienteRegistroBoleto();
  plugBoleto.incluirBoletos = [](korva::data::DataSet& titulos, korva::data::DataSet& observacao,
                                 korva::TRichEdit* progresso) {
    korva::IncluirBoletosPlugBoleto(titulos, observacao, progresso);
  };
  plugBoleto.imprimirBoletosRegistrados = [](korva::data::DataSet& titulos, const std::string& modulo,
                                             const std::string& origem) {
    korva::ImprimirBoletosRegistrados(titulos, modulo, origem, "");
  };
  plugBoleto.imprimirLoteBoletos = [](korva::data::DataSet& titulos, const std::string& modo) {
    korva::ImprimirLoteBoletosPlugBoleto(&titulos, modo, "", nullptr);
  };
  plugBoleto.esperar = &korva::EsperarPlugBoleto;
  TF_eDoc::Integracoes().criarCheckoutCartao = [] { return std::make_unique<TCheckoutCartaoCielo>(); };
  return true;
}();

}  // namespace
