// Payments, intermediary and e-mail lines of the NF-e writer.
#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "edoc/tx2/tx2_text.h"
#include "frame/korva_text.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {
namespace {

// Payment codes 16 to 19 (bank deposit, instant payment, transfer, loyalty programme) are valid
// only once the technical note that created them is in force.
bool codigoPagamentoNovo(const data::DataSet& pagamentos) {
  const int codigo = StrToIntDef(Trim(pagamentos.FieldByName("TPAG_YA02").AsString()), -1);
  return codigo >= 16 && codigo <= 19;
}

void adicionarParte(StringList& lista, const std::string& grupo, const data::DataSet& query) {
  lista.Add(IncluirParte(grupo));
  AdicionarCamposTX2(lista, query);
  lista.Add(SalvarParte(grupo));
}

}  // namespace

void TMontadorTX2NFe::recusarMeioPagamento(const TNFe& nota, TDateTime inicio, const std::string& ambiente) {
  log("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
          FormatDateTime("dd/mm/yyyy hh:nn:ss", inicio) + " para o ambiente de " + ambiente + ".",
      clRed);
  if (contexto.setarSituacaoNFeDigitacao) contexto.setarSituacaoNFeDigitacao(nota.id_nota);
  Abort();
}

void TMontadorTX2NFe::montarPagamentosTX2NFe(TNFe& nota, const TDadosNota& dados) {
  StringList& lista = nota.NFe;

  const int linhaIndicador = indiceCampoTX2(lista, "indIntermed_B25c");
  std::string enviouB25c = "0";
  if (linhaIndicador >= 0) {
    const std::string& linha = lista[linhaIndicador];
    if (Trim(linha.substr(linha.find('=') + 1)) == "1") enviouB25c = "1";
  }

  std::string ambiente = contexto.ambiente;
  if (ambiente.empty()) ambiente = contexto.ambienteNFCe;
  if (ambiente.empty()) ambiente = "P";
  const Variant letraAmbiente(UpperCase(Copy(ambiente, 1, 1)));

  const TDateTime inicio = dataVigenciaNotaTecnica("2020.006", dados.empresa, dados.modelo, letraAmbiente.AsString());
  const TDateTime agora = Now();

  abrirQuery(Q_CategoriaPedido, {{"id_nota", Variant(nota.id_nota)}});
  const Variant cnpjIntermediador(
      Q_CategoriaPedido.IsEmpty() ? "" : Q_CategoriaPedido.FieldByName("cnpj_intermediador").AsString());
  const Variant perfil(Q_CategoriaPedido.IsEmpty() ? "" : Q_CategoriaPedido.FieldByName("identificacao_perfil").AsString());
  Q_CategoriaPedido.Close();

  auto abrirIntermediador = [&] {
    abrirQuery(Q_Parte_YB,
               {{"ENVIOU_B25C", Variant(enviouB25c)}, {"CNPJ_INTERMED", cnpjIntermediador}, {"ID_PERFIL", perfil}});
  };
  const Variant id(nota.id_nota);
  const Variant modelo(dados.modelo);

  abrirQuery(Q_TagsNFePagamentoCartao,
             {{"id_nota_fiscal", id}, {"EMPRESA", dados.empresa}, {"MODELO_DOC", modelo}, {"AMBIENTE", letraAmbiente}});
  if (!Q_TagsNFePagamentoCartao.IsEmpty()) {
    if (codigoPagamentoNovo(Q_TagsNFePagamentoCartao) && agora < inicio) {
      Q_TagsNFePagamentoCartao.Close();
      recusarMeioPagamento(nota, inicio, ambiente);
    }
    abrirIntermediador();
    for (Q_TagsNFePagamentoCartao.First(); !Q_TagsNFePagamentoCartao.Eof(); Q_TagsNFePagamentoCartao.Next())
      adicionarParte(lista, "YA", Q_TagsNFePagamentoCartao);
    if (enviouB25c == "1" && dados.tipoDocumento == 1 && agora >= inicio && !Q_Parte_YB.IsEmpty())
      adicionarParte(lista, "YB", Q_Parte_YB);
  } else {
    // Before the intermediary indicator is in force the authority rejects it: it leaves the note.
    if ((inicio <= EncodeDate(2021, 1, 1) || agora < inicio) && linhaIndicador >= 0) {
      lista.Delete(linhaIndicador);
      enviouB25c = "0";
    }
    abrirQuery(Q_ParteNFe,
               {{"ID_NOTA_FISCAL", id}, {"EMPRESA", dados.empresa}, {"MODELO_DOC", modelo}, {"AMBIENTE", letraAmbiente}});
    if (!Q_ParteNFe.IsEmpty() && codigoPagamentoNovo(Q_ParteNFe) && agora < inicio) {
      Q_ParteNFe.Close();
      Q_TagsNFePagamentoCartao.Close();
      recusarMeioPagamento(nota, inicio, ambiente);
    }
    abrirIntermediador();
    for (Q_ParteNFe.First(); !Q_ParteNFe.Eof(); Q_ParteNFe.Next()) adicionarParte(lista, "YA", Q_ParteNFe);
    if (enviouB25c == "1" && dados.tipoDocumento == 1 && !Q_Parte_YB.IsEmpty())
      adicionarParte(lista, "YB", Q_Parte_YB);
    Q_ParteNFe.Close();
  }
  Q_Parte_YB.Close();
  Q_TagsNFePagamentoCartao.Close();
}

void TMontadorTX2NFe::montarEmailTX2NFe(TNFe& nota) { montarEmail(nota, false); }

void TMontadorTX2NFe::montarEmailTX2NFSe(TNFe& nota) { montarEmail(nota, true); }

void TMontadorTX2NFe::montarEmail(TNFe& nota, bool nfse) {
  abrirQuery(Q_EmailNota, {{"id_nota", Variant(nota.id_nota)}});
  std::string destinatario, transportadora, numero;
  for (Q_EmailNota.First(); !Q_EmailNota.Eof(); Q_EmailNota.Next()) {
    const std::string email = ValorTX2(Q_EmailNota.FieldByName("email").AsString());
    numero = ValorTX2(Q_EmailNota.FieldByName("numero_documento").AsString());
    if (email.empty()) continue;
    std::string& lista = Q_EmailNota.FieldByName("tipo").AsString() == "D" ? destinatario : transportadora;
    lista += (lista.empty() ? "" : ",") + email;
  }
  Q_EmailNota.Close();
  if (destinatario.empty() && transportadora.empty()) return;
  if (nfse) {
    destinatario = SubstituiTexto(destinatario, ",", ";");
    transportadora = SubstituiTexto(transportadora, ",", ";");
  }

  StringList& tx2 = nota.NFe;
  if (!destinatario.empty() && !transportadora.empty()) {
    tx2.Add("EmailDestinatario=" + destinatario);
    tx2.Add("EmailCCo=" + transportadora);
  } else {
    tx2.Add("EmailDestinatario=" + (destinatario.empty() ? transportadora : destinatario));
  }
  if (nfse) {
    tx2.Add("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : " + numero);
    tx2.Add("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
  } else {
    tx2.Add("Assunto=NOTA FISCAL ELETRÔNICA : " + numero);
    tx2.Add("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    tx2.Add("AnexaPDF=1");
  }
}

}  // namespace korva::edoc
