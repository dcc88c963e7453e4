// Printing one title through the boleto component CobreBemX.
#include "edoc/boleto/f_edoc_impressao_boleto.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

std::string TF_eDocImpressaoBoleto::HTMLBoletoBanco(double codigoBanco) {
  const Variant html = BuscaValor("KORVA_FIN.BANCO", "HTML_BOLETO_COBREBEMX", "CODIGO_BANCO", "", Variant(codigoBanco));
  return html.IsNullOrEmpty() ? "" : html.AsString();
}

void TF_eDocImpressaoBoleto::PreparaCobreBemX() {
  CobreBemX = CriaCobreBemX()();
  // The component's images folder.
  CaminhoExe = CaminhoImagensCobreBemX(Q_ParametrosFinanceiro);
  if (CaminhoExe.empty()) {
    // The receivables screens and the invoicing run take the error (the run leaves the boleto to
    // be made later); the other callers show it and end.
    if (ImpressaoBoletoPelaTelaTituloReceber || Faturamento == 1) {
      throw Exception("É necessário informar o caminho das imagens nos Parâmetros Financeiro!");
    }
    MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mtError, {mbOK});
    Abort();
  }
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX() {
  ConfiguraContaCobreBemX();
  PreencheDocumentoCobreBemX();
  CobreBemX->ImprimeBoletosSemPreview();
}

void TF_eDocImpressaoBoleto::EntregaBoletoCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  try {
    ConfiguraContaCobreBemX();
    PreencheDocumentoCobreBemX();
  } catch (const EBoletoNaoGerado&) {
    throw;
  } catch (const EDatabaseError&) {
    // Not the component's: the run is undone with the database's error.
    throw;
  } catch (const Exception& erro) {
    // The component refused the account or the document: this title and those after it are
    // left to be made later.
    throw EBoletoNaoGerado(TitulosRestantes(), erro.what());
  }
  const double titulo = Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  Q.Next();
  throw EBoletoDoComponente(std::move(CobreBemX), titulo, TitulosRestantes());
}

void TF_eDocImpressaoBoleto::ConfiguraContaCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  // 2-8. The account, its e-mail and printed defaults (the images folder was found by
  // PreparaCobreBemX), over the account's part of the boleto the filling made.
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant());
  Q_AgenciaBoleto.Open();
  edoc::ConfiguraContaCobreBemX(CobreBemX->ContaCorrente(), gbBoleto, Q, Q_AgenciaBoleto, CaminhoExe);
  Q_AgenciaBoleto.Close();
}

void TF_eDocImpressaoBoleto::PreencheDocumentoCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  TCobreBemXConta& conta = CobreBemX->ContaCorrente();

  // 1. Layout.
  LayoutCobreBemX(conta, HTMLBoletoBanco(Q.FieldByName("CODIGO_BANCO").AsFloat()));

  // 6, 7. The observation with its placeholders (value option 0). The discount below does not
  // wait for its rebate flag: the run reads the observation after the discount.
  ObservacaoValorAbatimento = 0;
  TDocumentoCobreBemX dados;
  const Variant correspondente = Q.FieldByName("BANCO_CORRESPONDENTE").AsVariant();
  Q_Observacao_Banco.Close();
  Q_Observacao_Banco.ParamByName("BANCO").SetValue(correspondente.IsNullOrEmpty() ? Q.FieldByName("CODIGO_BANCO").AsVariant()
                                                                                  : correspondente);
  Q_Observacao_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_Observacao_Banco.Open();
  if (!Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull()) {
    dados.instrucoes = SubstituiObservacao(Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString(),
                                           Q_Observacao_Banco.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger(), 0);
  }
  Q_Observacao_Banco.Close();

  // 2-5, 8. The document: payer, dates, value, interest (a percentage under "METODO_C", which is
  // kept), fine and discount, no e-mail.
  dados.numeroDocumento = NomeArquivoValido(Q.FieldByName("NUMERO_TITULO").AsString());
  dados.calculoMora = Calculo_Mora.AsString();
  dados.calculoMulta = Calculo_Multa.AsString();
  dados.descontoNoBoleto = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  dados.hoje = Now();
  TCobreBemXDocumento& documento = AdicionaDocumentoCobreBemX(conta, Q, dados);

  // 9, 10. The nosso número, with the component's check digit when it is short of it.
  const std::string invalido = NossoNumeroCobreBemX(documento, NumeroBoletoTitulo);
  if (!invalido.empty()) Reporta(invalido);
}

}  // namespace korva::edoc
