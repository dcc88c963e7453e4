// The laser run's receivables of accounts printed by the boleto component CobreBemX: one
// component per receivable, configured with the account, given the receivable as its one
// document and printed without preview.
#include "invoicing/nota_faturada/boleto_laser.h"

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva {

void TImpressaoBoletoLaser::PreparaCobreBemX() {
  // One component per receivable.
  CobreBemX = edoc::CriaCobreBemX()();
  CaminhoExe = edoc::CaminhoImagensCobreBemX(Q_ParametrosFinanceiro);
  if (CaminhoExe.empty()) {
    MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mtError, {mbOK});
    Abort();
  }
}

void TImpressaoBoletoLaser::ImprimeBoletoCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;

  // 2. The account, over the account's part of the boleto the filling made.
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant());
  Q_AgenciaBoleto.Open();
  edoc::TCobreBemXConta& conta = CobreBemX->ContaCorrente();
  edoc::ConfiguraContaCobreBemX(conta, gbBoleto, Q, Q_AgenciaBoleto, CaminhoExe);
  Q_AgenciaBoleto.Close();

  // 3. The layout: the bank's own HTML receipt, when it has one.
  const Variant html = BuscaValor("KORVA_FIN.BANCO", "HTML_BOLETO_COBREBEMX", "CODIGO_BANCO", "", Q.FieldByName("CODIGO_BANCO").AsVariant());
  edoc::LayoutCobreBemX(conta, html.IsNullOrEmpty() ? std::string() : html.AsString());

  // 4-7. The document: payer, dates, value, interest (a daily percentage under "METODO_C", else
  // a daily amount), fine, discount, the remark of the receivable's bank (its correspondent "320"
  // when it has that one) and default account; nothing e-mailed or written to a remittance file.
  edoc::TDocumentoCobreBemX dados;
  dados.numeroDocumento = Q.FieldByName("NUMERO_DOCUMENTO").AsString();
  dados.calculoMora = Calculo_Mora;
  dados.calculoMulta = Calculo_Multa;
  dados.descontoNoBoleto =
      !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  dados.instrucoes = Observacao(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsFloat());
  Q_Observacao_Banco.Close();
  dados.hoje = Date();
  edoc::TCobreBemXDocumento& documento = edoc::AdicionaDocumentoCobreBemX(conta, Q, dados);

  // 8, 9. The nosso número; a short one gets its check digit from the component.
  const std::string invalido = edoc::NossoNumeroCobreBemX(documento, NumeroBoletoTitulo);
  if (!invalido.empty()) {
    MessageDlg(invalido, mtError, {mbOK});
    Abort();
  }

  // 10.
  CobreBemX->ImprimeBoletosSemPreview();
}

}  // namespace korva
