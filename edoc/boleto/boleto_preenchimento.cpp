// Filling the boleto component for the current title of the selection.
#include "edoc/boleto/f_edoc_impressao_boleto.h"

#include <cmath>

#include "edoc/boleto/regras_boleto.h"
#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {
namespace {

// Rounds to four decimals, halves away from zero: 12.34567 becomes 12.3457.
double Quatro(double valor) { return std::round(valor * 10000.0) / 10000.0; }

// The observation text cut into printed lines: each line is the text up to and including a
// sentence's period, trimmed and cut to 70 characters. A period between two digits (a thousands
// separator, "R$1.234,56") does not end a sentence.
std::array<std::string, 8> LinhasDaObservacao(std::string texto) {
  // Line breaks go without a space in their place: "Pague hoje." and "Obrigado." on two lines
  // become "Pague hoje.Obrigado.", which the cut at the period separates again.
  texto = StringReplace(StringReplace(texto, "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
  std::array<std::string, 8> linhas;
  // Eight lines at most; further sentences are not stored.
  for (std::string& linha : linhas) {
    size_t ponto = std::string::npos;
    for (size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] != '.') continue;
      // In "Multa de 2.5. Juros" the period between 2 and 5 is passed over and the next one ends
      // the line. The casts are needed because isdigit is undefined for the negative char values
      // accented letters can have.
      const bool entreDigitos = i > 0 && i + 1 < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i - 1])) &&
                                std::isdigit(static_cast<unsigned char>(texto[i + 1]));
      if (!entreDigitos) {
        ponto = i;
        break;
      }
    }
    // Text after the last period gets no line: "A. B" yields only "A.".
    if (ponto == std::string::npos) break;
    linha = LeftStr(TiraBrancos(texto.substr(0, ponto + 1)), 70);
    texto.erase(0, ponto + 1);
  }
  return linhas;
}

}  // namespace

// Left-pads the digits with zeros to 14: the 11 digits "12345678901" become "00012345678901".
// Fourteen or more stay as they are, and a text without digits gives fifteen zeros.
std::string TF_eDocImpressaoBoleto::FormataCPFCNPJAvalista(const std::string& texto) {
  const std::string digitos = SoNumeros(texto);
  if (digitos.empty()) return "000000000000000";
  return digitos.size() >= 14 ? digitos : std::string(14 - digitos.size(), '0') + digitos;
}

// Fills gbBoleto for the title the selection is on and returns the texts to store with it. The
// order matters: component, number range, account part, then the title's own fields, because
// PreencheContaBoleto starts gbBoleto afresh. For an account of the boleto component it does not
// return: it ends in an exception or in Abort.
TTextosBoleto TF_eDocImpressaoBoleto::PreencheBoleto(int OpcaoValor) {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };
  auto I = [&Q](const char* campo) { return Q.FieldByName(campo).AsInteger(); };
  auto V = [&Q](const char* campo) { return Q.FieldByName(campo).AsVariant(); };

  // Left over from the previous title, these would hold back this one's rebate or protest line, or
  // store its observation.
  ObservacaoValorAbatimento = 0;
  ObservacaoDiasProtesto = 0;
  observacaoTitulo_.clear();

  // 1.
  Seq_Titulo = N("SEQUENCIAL_TITULO_RECEBER");
  Codigo_Banco = N("CODIGO_BANCO");
  Banco_Correspondente = V("BANCO_CORRESPONDENTE");
  conta_correspondente = V("SEQ_CONTA_CORRESPONDENTE");
  const bool temCorrespondente = !Banco_Correspondente.IsNullOrEmpty();
  const std::string correspondente = temCorrespondente ? FloatToStr(Banco_Correspondente.AsDouble()) : "";
  // Opened here but read and closed by PreencheContaBoleto, which relies on it.
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(V("SEQ_CONTA_CORRENTE_DEFAULT"));
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(conta_correspondente);
  Q_AgenciaBoleto.Open();

  // 2, 3. An account of the boleto component has its component and images folder before the
  // title is numbered: a run that stops there consumes no bank number.
  const bool componente = I("UTILIZA_COBREBEMX") == 1;
  if (componente) {
    try {
      PreparaCobreBemX();
    } catch (const EAbort&) {
      // Caught ahead of the general handler, so a stop whose message was already shown passes
      // through as it is, not as EBoletoNaoGerado.
      throw;
    } catch (const Exception& erro) {
      // The invoicing run leaves the boleto of a component that cannot be created, or has no
      // images folder, to later.
      if (Faturamento == 1) throw EBoletoNaoGerado(TitulosRestantes(), erro.what());
      throw;
    }
  }
  // The bank number comes from the correspondent bank's range when the title has one, with account
  // 0 if that account is unknown; otherwise from the title's own bank and account.
  if (temCorrespondente) {
    banco_NN = Banco_Correspondente.AsDouble();
    sequencial_conta = conta_correspondente.IsNullOrEmpty() ? 0 : conta_correspondente.AsDouble();
  } else {
    banco_NN = Codigo_Banco;
    sequencial_conta = N("SEQ_CONTA_CORRENTE_DEFAULT");
  }
  // The range is checked before the title is numbered: with the range used up no number is
  // drawn and the boleto is not made.
  const auto& acabouFaixaNN = ServicosBoleto().acabouFaixaNN;
  if (!acabouFaixaNN) Reporta("Verificação da faixa de nosso número não disponível.");
  const std::optional<std::string> nossoNumero =
      NossoNumeroDentroDaFaixa(Seq_Titulo, banco_NN, sequencial_conta, acabouFaixaNN);
  // The line below dereferences the optional, so it depends on Reporta not coming back from here.
  if (!nossoNumero) Reporta(MensagemFaixaEsgotada(Seq_Titulo, banco_NN), mtError, MotivoFaixaEsgotada(banco_NN));
  NumeroBoletoTitulo = *nossoNumero;

  // 5 to 17, 19, 22, 28: the account's part of the boleto, which the component prints too.
  PreencheContaBoleto();

  // 4. The boleto component prints this title and the run ends here. The invoicing run takes the
  // component with the title's document and prints it once its notes are committed.
  if (componente) {
    // For bank 104 the component gets the number without its first character: "14000001" goes on
    // as "4000001".
    if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
    // EntregaBoletoCobreBemX leaves by an exception on every path, so the printing below is for
    // callers outside the invoicing run.
    if (Faturamento == 1) EntregaBoletoCobreBemX();
    ImprimeBoletoCobreBemX();
    // Ends the run silently once the boleto is printed; the stored texts below are not made for
    // the component.
    Abort();
  }
  boleto::TgbTitulo& t = gbBoleto;

  // 18.
  t.DataDocumento = Q.FieldByName("DATA_EMISSAO").IsNull() ? 0 : Q.FieldByName("DATA_EMISSAO").AsDateTime();
  t.NumeroDocumento = NomeArquivoValido(S("NUMERO_TITULO"));
  t.DataProcessamento = Now();
  t.NossoNumero = NumeroBoletoTitulo;

  // 20. Values.
  const double valor = N("VALOR");
  t.ValorDocumento = Quatro(valor);
  // For these three methods VALOR_DESCONTO is a rebate; for the others it is a discount that may
  // carry a limit date. Only METODO_E gives the rebate a date. Option 2 sets none of this and
  // leaves the fields as the fresh title has them.
  if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" || Metodo_Faturamento == "METODO_E") {
    if (OpcaoValor != 2) {
      t.ValorAbatimento = Quatro(N("VALOR_DESCONTO"));
      if (Metodo_Faturamento == "METODO_E" && !Q.FieldByName("DATA_DESCONTO").IsNull()) {
        t.DataAbatimento = Q.FieldByName("DATA_DESCONTO").AsDateTime();
      }
    }
  } else if (OpcaoValor != 2) {
    if (!Q.FieldByName("DATA_DESCONTO").IsNull()) t.DataDesconto = Q.FieldByName("DATA_DESCONTO").AsDateTime();
    t.ValorDesconto = Quatro(N("VALOR_DESCONTO"));
  }
  if (OpcaoValor != 2) {
    // Under "METODO_C" the interest is a percentage of the value: 1000 at 0.1 gives 1 a day.
    // Otherwise MORA_DIARIA is already the amount.
    t.ValorMoraJuros = Quatro(Calculo_Mora.AsString() == "METODO_C" ? valor * N("MORA_DIARIA") / 100 : N("MORA_DIARIA"));
  }

  // 21. The observation of the bank or account.
  t.GeraObsevacaoPadraoVariaveis = 0;
  t.Instrucoes.clear();
  Q_Observacao_Banco.Close();
  // A correspondent bank's observation takes the place of the one of the title's own bank.
  Q_Observacao_Banco.ParamByName("BANCO").SetAsFloat(temCorrespondente ? Banco_Correspondente.AsDouble() : Codigo_Banco);
  Q_Observacao_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(V("SEQ_CONTA_CORRENTE_DEFAULT"));
  Q_Observacao_Banco.Open();
  if (!Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull()) {
    // A blank line sets the observation off, except on titles of correspondent 320.
    if (correspondente != "320") t.Instrucoes.push_back("  ");
    const int flag = Q_Observacao_Banco.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger();
    t.GeraObsevacaoPadraoVariaveis = flag;
    // Also sets the rebate and protest marks read further down, so it has to stay ahead of them.
    observacaoTitulo_ = SubstituiObservacao(Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString(), flag, OpcaoValor);
    t.Instrucoes.push_back(observacaoTitulo_);
  }
  // Keeps the text with its placeholders unreplaced, and must be read before the query closes.
  V_ObservacaoBoleto = Q_Observacao_Banco.IsEmpty() ? "" : Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString();
  Q_Observacao_Banco.Close();

  // 23. Lines of the invoicing method.
  const bool semObservacao = observacaoTitulo_.empty();
  // METODO_B adds its lines with or without an observation and is told which; METODO_E writes its
  // standard lines only in place of a missing one.
  if (Metodo_Faturamento == "METODO_B" && I("EMPRESA_LOCAL") == 1) {
    LinhasMetodoB(t.Instrucoes, valor, Q_DadosCedente.FieldByName("CGC").AsString(), !semObservacao,
                  S("CODIGO_CLIENTE_REPRESENTANTE"), N("NOTA_SAIDA"));
  } else if (Metodo_Faturamento == "METODO_E" && semObservacao) {
    if (Codigo_Banco == 453) {
      t.EspecieDocumento = boleto::edFatura;
      if (OpcaoValor != 2) t.Instrucoes.push_back("Apos o vencimento cobrar " + FloatToStr(N("MULTA")) + "%");
      t.Instrucoes.push_back("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != "320") {
      t.EspecieDocumento = boleto::edFatura;
      // Bank 1 gets the document species but none of the standard lines.
      if (Codigo_Banco != 1) {
        if (OpcaoValor != 2) t.Instrucoes.push_back("Apos o vencimento cobrar " + FloatToStr(N("MULTA")) + "%");
        t.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
        // The mark can be set although the observation is empty: a text of just "<dias protesto>"
        // with flag 1 and 0 days is replaced by nothing. The title is then not subject to protest,
        // and this line stays out.
        if (ObservacaoDiasProtesto == 0) t.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
      }
    }
  } else if (Metodo_Faturamento == "METODO_H" && Codigo_Banco == 107) {
    t.EspecieDocumento = boleto::edFatura;
    if (OpcaoValor != 2) {
      // MULTA is used here as a plain factor, not divided by 100: 500 with 0.01 prints five reais.
      t.Instrucoes.push_back("Após o vencimento cobrar R$" + FormatFloat(",0.00", valor * N("MULTA")) +
                             " diários, referentes a mora.");
    }
    t.Instrucoes.push_back("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  // 24.
  if (OpcaoValor == 2) {
    // Option 2 left out discount, rebate and interest above; these lines tell the payer that the
    // value already has them in it.
    t.Instrucoes.push_back("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    t.Instrucoes.push_back("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }

  // 25. Payer.
  t.Sacado.Nome = S("NOME_CLIENTE");
  // A person's number is printed as stored; anyone else's goes through SoNumeros15.
  if (S("TIPO_INSCRICAO") == "F") {
    t.Sacado.TipoInscricao = boleto::tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = S("CNPJ_CLIENTE");
  } else {
    t.Sacado.TipoInscricao = boleto::tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = SoNumeros15(S("CNPJ_CLIENTE"));
  }
  PreencheEnderecoSacado(t.Sacado.Endereco, Q);

  // 26, 27.
  const bool abatimentoNoBoleto =
      !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  // The rebate appears either in its field or in the observation: 50 fills the field only if the
  // parameter allows it and the text had no "<valor abatimento>".
  t.DescontoAbatimento = abatimentoNoBoleto && ObservacaoValorAbatimento == 0 ? Quatro(N("DESCONTO_ABATIMENTO")) : 0;
  if (temCorrespondente || I("IMPRIME_SACADOR_AVALISTA") == 1) {
    t.SacadoAvalista.Nome = S("SACADOR_AVALISTA");
    t.SacadoAvalista.NumeroCPFCGC = FormataCPFCNPJAvalista(S("SACADOR_AVALISTA_CNPJ"));
  }
  // 29. What is stored with the boleto.
  TTextosBoleto textos;
  // The digitable line is built from the fields of the title, so it is read once they are all
  // filled.
  textos.linhaDigitavel = t.CodigoBarra().LinhaDigitavel;
  textos.localPagamento = LeftStr(t.LocalPagamento, 70);
  // A filled observation is stored sentence by sentence, and the lines the method or option 2
  // added are then left out of the stored texts. Without one, the first eight instructions are
  // stored, each cut to 70 characters.
  if (!TiraBrancos(observacaoTitulo_).empty()) {
    textos.linhas = LinhasDaObservacao(observacaoTitulo_);
  } else {
    for (size_t i = 0; i < textos.linhas.size() && i < t.Instrucoes.size(); ++i) textos.linhas[i] = LeftStr(t.Instrucoes[i], 70);
  }
  return textos;
}

// Fills the part of the boleto that depends on the account, for both ways of printing.
// Codigo_Banco, Banco_Correspondente and an open Q_AgenciaBoleto must be ready before the call;
// the query is closed on the way out.
void TF_eDocImpressaoBoleto::PreencheContaBoleto() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };
  auto I = [&Q](const char* campo) { return Q.FieldByName(campo).AsInteger(); };
  auto V = [&Q](const char* campo) { return Q.FieldByName(campo).AsVariant(); };
  // Each title starts from a fresh component: nothing of the previous title's boleto (guarantor,
  // contract, beneficiary address …) can reach this one.
  gbBoleto = boleto::TgbTitulo();
  boleto::TgbTitulo& t = gbBoleto;
  boleto::TContaBancaria& conta = t.Cedente.ContaBancaria;
  const std::string correspondente = Banco_Correspondente.IsNullOrEmpty() ? "" : FloatToStr(Banco_Correspondente.AsDouble());

  // 5, 6, 7.
  t.LocalPagamento = LocalPagamentoBoleto(V("LOCAL_PAGAMENTO"), Codigo_Banco, S("CIDADE"));
  t.Cedente.LinhaDigitavelRecibPagador = I("LINHA_DIGITAVEL_RECIB_PAGADOR");
  t.DataVencimento = Q.FieldByName("DATA_VENCIMENTO").IsNull() ? 0 : Q.FieldByName("DATA_VENCIMENTO").AsDateTime();
  t.DataJuliana = S("VENCIMENTO_JULIANO");
  t.Parcela = S("PARCELA");
  t.TipoIdentificadorBoleto = I("TIPO_IDENTIFICADOR_BOLETO");
  t.CobrancaRegistrada = I("COBRANCA_REGISTRADA");
  // The printed code may differ from Codigo_Banco. The test for "399" below looks at this one, so
  // it has to be set first.
  conta.Banco.Codigo = CodigoBancoImpresso(Codigo_Banco);

  // 8, 9.
  t.Cedente.Nome = S("NOME_CEDENTE").empty() ? Q_DadosCedente.FieldByName("CEDENTE").AsString() : S("NOME_CEDENTE");
  // Bank 604 overrides the name just chosen, whichever source it came from.
  if (Codigo_Banco == 604) t.Cedente.Nome = S("NOME_BENEFICIARIO");
  if (I("IMPRIME_ENDERECO_CEDENTE") == 1) t.Cedente.EnderecoCedente = S("ENDERECO_CEDENTE");
  t.Cedente.IdentificacaoEmpresa = S("IDENTIFICACAO_EMPRESA_COBRANCA");
  t.Cedente.CodigoEmpresaBanco = S("CODIGO_EMPRESA_BANCO");

  // 10. Cedente code, digit and agreement by bank.
  const std::string codigoCedente = S("CODIGO_CEDENTE");
  if (Codigo_Banco == 707) {
    // Bank 707 takes code, digit and agreement from columns of its own; bank 224 shares only the
    // agreement column with it.
    t.Cedente.CodigoCedente = FormatFloat("000000000", N("CODIGO_CEDENTE_DAYCOVAL"));
    t.Cedente.DigitoCodigoCedente = S("DIGITO_CEDENTE_DAYCOVAL");
    t.Cedente.CodigoConvenio = S("OPERACAO_DAYCOVAL");
  } else if (Codigo_Banco == 224) {
    t.Cedente.CodigoCedente = FormatFloat("000000000", N("CODIGO_CEDENTE"));
    t.Cedente.DigitoCodigoCedente = S("DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = S("OPERACAO_DAYCOVAL");
  } else {
    // For bank 33 the length of the stored text decides the width: "12345" becomes "0012345",
    // while the eight characters of "00012345" give the nine digits "000012345".
    const bool sete = Codigo_Banco == 33 && Length(codigoCedente) <= 7;
    t.Cedente.CodigoCedente = FormatFloat(sete ? "0000000" : "000000000", N("CODIGO_CEDENTE"));
    t.Cedente.DigitoCodigoCedente = S("DIGITO_CEDENTE");
    t.Cedente.CodigoConvenio = S("CODIGO_EMPRESA_BANCO");
  }
  // 11, 12, 13.
  t.Cedente.Cedente7posicoes = CedenteSetePosicoes(Codigo_Banco, codigoCedente);
  PreencheContaBancaria(conta, Q, correspondente);
  // Null means 1, so a stored 0 remains a deliberate choice.
  conta.NossoNumeroRegraPadrao = Q.FieldByName("NOSSO_NUMERO_REGRA_PADRAO").IsNull() ? 1 : I("NOSSO_NUMERO_REGRA_PADRAO");
  conta.BoletoResponsabilidade = S("BOLETO_RESPONSABILIDADE").empty() ? "B" : S("BOLETO_RESPONSABILIDADE");
  // Anything but "S", blank included, counts as not accepted.
  t.AceiteDocumento = S("ACEITE_COBRANCA") == "S" ? boleto::adSim : boleto::adNao;

  // 14.
  if (Codigo_Banco == 246 || Codigo_Banco == 643) t.Cedente.CodigoConvenio = S("CODIGO_CONVENIO_PAGAMENTO");
  if (Codigo_Banco == 453) {
    const std::string identificacao = S("IDENTIFICACAO_EMPRESA_COBRANCA");
    // Copy counts from 1: in "00001122222223" the type is "11" (5 and 6), the number "2222222" (7
    // to 13) and the digit "3" (14).
    conta.TipoContrato = Copy(identificacao, 5, 2);
    conta.NumeroContrato = Copy(identificacao, 7, 7);
    conta.DigitoContrato = Copy(identificacao, 14, 1);
  }
  // 15. Titles financed by bank 320 name the company itself as beneficiary.
  if (correspondente == "320") PreencheCedenteEmpresa(t.Cedente, Q_DadosCedente);
  // 16.
  if (conta.Banco.Codigo == "399" && I("COBRANCA_REGISTRADA") == 0) {
    t.Cedente.Endereco.Rua = S("ENDERECO_CEDENTE");
    t.Cedente.Endereco.Complemento = S("COMPLEMENTO_CEDENTE");
  }
  // 17.
  auto A = [this](const char* campo) { return Q_AgenciaBoleto.FieldByName(campo).AsString(); };
  PreencheAgencias(conta, Q_AgenciaBoleto);
  conta.PostoAgencia = A("POSTO_AGENCIA");
  V_PostoAgencia = conta.PostoAgencia;
  // Six parts in a fixed order. Empty ones keep their place, so branch 1234-5 without a
  // correspondent gives "1234|5||||".
  V_DadosAgenciaBoleto = A("CODIGO_AGENCIA_DEFAULT") + "|" + A("DIGITO_AGENCIA_DEFAULT") + "|" +
                         A("CODIGO_AGENCIA_CORRESPONDENTE") + "|" + A("DIGITO_AGENCIA_CORRESPONDENTE") + "|" +
                         A("NUMERO_CONTA_CORRESPONDENTE") + "|" + A("DIGITO_CONTA_CORRESPONDENTE");
  Q_AgenciaBoleto.Close();

  // 19. Wallet.
  t.Carteira = CarteiraBoleto(V("CARTEIRA_IMPRESSAO"), Codigo_Banco, I("COBRANCA_REGISTRADA"), I("TIPO_COBRANCA_CARTEIRA"),
                              Metodo_Faturamento, S("CARTEIRA"));

  // 22. Species.
  const std::string especie = TiraBrancos(S("ESPECIE_BOLETO"));
  // Other species leave the fresh title's default, and PreencheBoleto may still change it to
  // edFatura for some methods.
  if (especie == "DM") t.EspecieDocumento = boleto::edDuplicataMercantil;
  if (especie == "DMI") t.EspecieDocumento = boleto::edDuplicataMercantialIndicacao;

  // 28.
  if (!Q_ParametrosFinanceiro.IsEmpty()) {
    // Without a row of financial parameters the fresh title's setting stands.
    t.ImprimeComprovanteEntrega =
        Q_ParametrosFinanceiro.FieldByName("IMPRIME_COMPROVANTE_ENTREGA").AsInteger() == 1 ? boleto::aSim : boleto::aNao;
  }
}

}  // namespace korva::edoc
