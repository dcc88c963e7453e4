// The laser run's receivables of accounts printed by the outside COM component CobreBemX: one
// automation object per receivable, configured with the account, given the receivable as its one
// document and printed without preview.
#include "invoicing/nota_faturada/boleto_laser.h"

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {

void TImpressaoBoletoLaser::PreparaCobreBemX() {
  // A component that is not installed raises its creation error, which reaches the error form.
  CobreBemX = edoc::CriaCobreBemX()();
  CaminhoExe = edoc::CaminhoImagensCobreBemX(Q_ParametrosFinanceiro);
  if (CaminhoExe.empty()) {
    MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mtError, {mbOK});
    Abort();
  }
}

void TImpressaoBoletoLaser::ImprimeBoletoCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };

  // 2. The account.
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant());
  Q_AgenciaBoleto.Open();
  edoc::TCobreBemXConta& conta = CobreBemX->ContaCorrente();
  edoc::ConfiguraContaCobreBemX(conta, Q, Q_AgenciaBoleto, CaminhoExe);
  Q_AgenciaBoleto.Close();

  // 3. The layout: the bank's own HTML receipt, when it has one.
  const Variant html = BuscaValor("KORVA_FIN.BANCO", "HTML_BOLETO_COBREBEMX", "CODIGO_BANCO", "", Q.FieldByName("CODIGO_BANCO").AsVariant());
  edoc::LayoutCobreBemX(conta, html.IsNullOrEmpty() ? std::string() : html.AsString());

  // 4. The document and its payer.
  edoc::TCobreBemXDocumento documento;
  documento.NumeroDocumento = S("NUMERO_DOCUMENTO");
  documento.NomeSacado = S("NOME_CLIENTE");
  if (S("TIPO_INSCRICAO") == "F") {
    documento.CPFSacado = S("CNPJ_CLIENTE");
  } else {
    documento.CNPJSacado = S("CNPJ_CLIENTE");
  }
  documento.EnderecoSacado = S("ENDERECO");
  documento.BairroSacado = S("BAIRRO");
  documento.CidadeSacado = S("CIDADE");
  documento.EstadoSacado = S("UF");
  documento.CepSacado = S("CEP");
  documento.DataDocumento = FormatDateTime("dd/mm/yyyy", Date());
  if (!Q.FieldByName("DATA_VENCIMENTO").IsNull())
    documento.DataVencimento = FormatDateTime("dd/mm/yyyy", Q.FieldByName("DATA_VENCIMENTO").AsDateTime());
  documento.DataProcessamento = documento.DataDocumento;
  documento.ValorDocumento = N("VALOR");

  // 5. Interest (a daily percentage under "METODO_C", else a daily amount), fine and discount.
  if (Calculo_Mora == "METODO_C") {
    documento.PercentualJurosDiaAtraso = N("MORA_DIARIA");
  } else {
    documento.ValorJurosDiaAtraso = N("MORA_DIARIA");
    documento.PercentualJurosDiaAtraso = 0;
  }
  if (Calculo_Multa == "METODO_A") {
    documento.PercentualMultaAtraso = N("MULTA");
  } else {
    documento.valorMultaAtraso = N("MULTA");
  }
  const bool abatimento =
      !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  documento.ValorDesconto = abatimento ? N("DESCONTO_ABATIMENTO") : 0;
  documento.ValorOutrosAcrescimos = 0;
  documento.Demonstrativo = 0;

  // 6. The remark of the receivable's bank (its correspondent "320" when it has that one) and
  // default account.
  documento.InstrucoesCaixa = Observacao(N("SEQ_CONTA_CORRENTE_DEFAULT"));
  Q_Observacao_Banco.Close();

  // 7. Nothing is e-mailed or written to a remittance file.
  documento.EnderecosEmailSacado.emplace_back(documento.NomeSacado, "");
  documento.Imprime = 0;
  documento.EnviaEmail = 0;
  documento.GravaRemessa = 0;

  // 8, 9. The nosso número; a short one gets its check digit from the component.
  documento.NossoNumero = NumeroBoletoTitulo;
  if (!documento.NossoNumero.empty() && Length(documento.NossoNumero) < Length(conta.MascaraNossoNumero) + 1)
    documento.CalculaDacNossoNumero = true;
  if (documento.NossoNumero.empty() || StrToFloat(documento.NossoNumero) == 0) {
    MessageDlg("Nosso Número em branco ou Inválido (" + documento.NossoNumero + ")", mtError, {mbOK});
    Abort();
  }
  conta.DocumentosCobranca.push_back(documento);

  // 10.
  CobreBemX->ImprimeBoletosSemPreview();
}

}  // namespace korva
