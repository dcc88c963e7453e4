// Printing one title through the outside COM boleto component.
#include "edoc/boleto/f_edoc_impressao_boleto.h"

#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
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
    if (ImpressaoBoletoPelaTelaTituloReceber) {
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

void TF_eDocImpressaoBoleto::ConfiguraContaCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  // 2-8. The account, its e-mail and printed defaults (the images folder was found by
  // PreparaCobreBemX).
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant());
  Q_AgenciaBoleto.Open();
  edoc::ConfiguraContaCobreBemX(CobreBemX->ContaCorrente(), Q, Q_AgenciaBoleto, CaminhoExe);
}

void TF_eDocImpressaoBoleto::PreencheDocumentoCobreBemX() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };
  TCobreBemXConta& conta = CobreBemX->ContaCorrente();

  // 1. Layout.
  LayoutCobreBemX(conta, HTMLBoletoBanco(N("CODIGO_BANCO")));

  // 2, 3. The document and its payer.
  TCobreBemXDocumento documento;
  documento.NumeroDocumento = NomeArquivoValido(S("NUMERO_TITULO"));
  documento.NomeSacado = S("NOME_CLIENTE");
  if (S("TIPO_INSCRICAO") != "F") {
    documento.CNPJSacado = S("CNPJ_CLIENTE");
  } else {
    documento.CPFSacado = S("CNPJ_CLIENTE");
  }
  documento.EnderecoSacado = S("ENDERECO");
  documento.BairroSacado = S("BAIRRO");
  documento.CidadeSacado = S("CIDADE");
  documento.EstadoSacado = S("UF");
  documento.CepSacado = S("CEP");
  documento.DataDocumento = FormatDateTime("dd/mm/yyyy", Now());
  documento.DataProcessamento = documento.DataDocumento;
  if (!Q.FieldByName("DATA_VENCIMENTO").IsNull()) {
    documento.DataVencimento = FormatDateTime("dd/mm/yyyy", Q.FieldByName("DATA_VENCIMENTO").AsDateTime());
  }

  // 4. Value, interest (a percentage under "METODO_C", which is kept) and fine.
  documento.ValorDocumento = N("VALOR");
  if (Calculo_Mora.AsString() == "METODO_C") {
    documento.PercentualJurosDiaAtraso = N("MORA_DIARIA");
  } else {
    documento.ValorJurosDiaAtraso = N("MORA_DIARIA");
  }
  if (Calculo_Multa.AsString() == "METODO_A") {
    documento.PercentualMultaAtraso = N("MULTA");
  } else {
    documento.valorMultaAtraso = N("MULTA");
  }

  // 5. Discount: the observation is read only below, so its rebate flag is still 0 here.
  ObservacaoValorAbatimento = 0;
  const bool abatimento = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  documento.ValorDesconto = abatimento && ObservacaoValorAbatimento == 0 ? N("DESCONTO_ABATIMENTO") : 0;
  documento.ValorOutrosAcrescimos = 0;
  documento.Demonstrativo = 0;

  // 6, 7. The observation with its placeholders (value option 0).
  const Variant correspondente = Q.FieldByName("BANCO_CORRESPONDENTE").AsVariant();
  Q_Observacao_Banco.Close();
  Q_Observacao_Banco.ParamByName("BANCO").SetValue(correspondente.IsNullOrEmpty() ? Q.FieldByName("CODIGO_BANCO").AsVariant()
                                                                                  : correspondente);
  Q_Observacao_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_Observacao_Banco.Open();
  if (!Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull()) {
    documento.InstrucoesCaixa =
        SubstituiObservacao(Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString(),
                            Q_Observacao_Banco.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger(), 0);
  }
  Q_Observacao_Banco.Close();

  // 8. No e-mail, no print flag, no remittance.
  documento.EnderecosEmailSacado.emplace_back(documento.NomeSacado, "");
  documento.Imprime = 0;
  documento.EnviaEmail = 0;
  documento.GravaRemessa = 0;

  // 9, 10. The nosso número.
  documento.NossoNumero = NumeroBoletoTitulo;
  if (!documento.NossoNumero.empty() && Length(documento.NossoNumero) < Length(conta.MascaraNossoNumero) + 1) {
    documento.CalculaDacNossoNumero = true;
  }
  if (documento.NossoNumero.empty() || StrToFloat(documento.NossoNumero) == 0) {
    const std::string mensagem = "Nosso Número em branco ou Inválido (" + documento.NossoNumero + ")";
    if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(mensagem);
    MessageDlg(mensagem, mtError, {mbOK});
    Abort();
  }
  conta.DocumentosCobranca.push_back(documento);
}

}  // namespace korva::edoc
