// The boleto homologation key: an account in homologation stores its configuration scrambled
// (with its history row and the warning), a homologated one records each changed value of the
// configuration, a count change is reported as such, a layout version other than 1 compares
// nothing, and boleto generation's question refuses a title whose configuration diverges.
#include <gtest/gtest.h>

#include <string>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/receivables/f_rel_divergencia_homologacao.h"
#include "finance/receivables/validacao_homologacao_boleto.h"
#include "frame/print_forms/preview.h"
#include "frame/utils/string_utils.h"
#include "frame/utils/text_scrambler.h"
#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDocImpressaoBoleto;
using namespace finance;

// The warning expected whenever a check stores the key instead of comparing it. Each such check
// needs its own ExpectMessage.
const char* const kEmHomologacao = "ATENÇÃO! Conta Corrente em Homologação!";

// The tests feed the check through the boleto form's queries and text fields, then read what it
// wrote in the homologation, history and divergence tables. The fixture sets up one title on
// account 10 with species 2 and the homologation row for that pair. A typical test calls Homologa
// to store a key and mark the pair homologated, changes one setting, runs the check again and
// compares Divergencias. While the pair is in homologation a check stores; once homologated it
// compares and leaves the stored key as it is.
class HomologacaoBoletoTest : public ReceivablesTest {
 protected:
  HomologacaoBoletoTest() : boleto_(CreateForm<TF_eDocImpressaoBoleto>()) {
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (2, 'CO', 'Boleto')");
    db_.Execute("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco')");
    db_.Execute("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
                "VALUES (5, 237, '1234', 'Centro')");
    db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
                "digito_conta, nome) VALUES (10, 5, '12345', '6', 'Cobrança')");
    db_.Execute("INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, "
                "id_especie_cobranca) VALUES (7, 10, 2)");
    // The title has to exist before Configura runs, because its key is written into the query text
    // there.
    titulo_ = InsereTitulo(Hoje(30), "id_especie_cobranca = 2, sequencial_conta_corrente = 10");
    Configura("Frigo Sul Cobrança");
    // Both parameter queries are replaced by one fixed row, so the key depends on values known
    // here: 1 for the delivery receipt and 0 for the discount.
    boleto_->Q_ParametrosFinanceiro.SQL.SetText("SELECT 1 imprime_comprovante_entrega FROM dual");
    boleto_->Q_ParametrosFinanceiro.Open();
    boleto_->Q_Parametros.SQL.SetText("SELECT 0 desconto_abatimento_boleto FROM dual");
    boleto_->Q_Parametros.Open();
    // The text brings its own separators and so fills six positions of the key. 777 is its fifth
    // part and is read back at position 50.
    boleto_->V_DadosAgenciaBoleto = "1234|5|||777|1";
    boleto_->V_PostoAgencia = "01";
    boleto_->V_ObservacaoBoleto = "Não receber após o vencimento";
  }
  // The laser query's current title: its account, species and the cedente's name.
  void Configura(const std::string& cedente, const char* correspondente = "NULL") {
    data::Query& q = boleto_->Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL.SetText("SELECT " + std::to_string(static_cast<long long>(titulo_)) +
                  " sequencial_titulo_receber, 10 seq_conta_corrente_default, " + correspondente +
                  " seq_conta_correspondente, 2 id_especie_cobranca, '09' carteira, :cedente nome_cedente, "
                  "'1234567' codigo_cedente FROM dual");
    // Bound as a parameter so that the name reaches the query unchanged, including the separator
    // one test puts into it.
    q.ParamByName("cedente").SetAsString(cedente);
    q.Open();
  }
  std::string Valor(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  // Gives each divergence as field=old>new, ordered by field and joined by a bar, so one string
  // comparison also shows that no further row was recorded.
  std::string Divergencias() {
    return Valor("SELECT LISTAGG(campo_alterado || '=' || valor_antigo || '>' || valor_novo, '|') WITHIN GROUP "
                 "(ORDER BY campo_alterado) FROM korva_fin.divergencia_homologacao_boleto");
  }
  // Stores the current configuration as the key, then marks the combination homologated.
  void Homologa() {
    driver_.ExpectMessage(kEmHomologacao, mrOk);
    ValidaHomologacaoBoletoLaser(*boleto_);
    db_.Execute("UPDATE korva_fin.homologacao_boleto SET homologado = 1");
  }

  Owned<TF_eDocImpressaoBoleto> boleto_;
  double titulo_ = 0;
};

TEST_F(HomologacaoBoletoTest, InHomologationTheConfigurationIsStoredScrambledWithItsHistory) {
  driver_.ExpectMessage(kEmHomologacao, mrOk);
  ValidaHomologacaoBoletoLaser(*boleto_);
  const std::string chave = Valor("SELECT chave_boleto FROM korva_fin.homologacao_boleto");
  // The stored key is scrambled, so it is read back with "D" before it is compared with the plain
  // text built from the same inputs.
  const std::string texto = CodificaTexto("D", chave, "");
  EXPECT_EQ(texto, MontaChaveHomologacao(boleto_->Q_Impressao_Boleto_Laser, boleto_->Q_ParametrosFinanceiro,
                                         boleto_->Q_Parametros, "1234|5|||777|1", "01",
                                         "Não receber após o vencimento"));
  const std::vector<std::string> valores = DivideTexto(texto, "|");
  // The positions are fixed, so the count guards the checks below: a value added in the middle
  // would shift those after it. It is an ASSERT because they index the vector.
  ASSERT_EQ(valores.size(), 58u);
  EXPECT_EQ(valores[8], "09");                                 // Carteira
  EXPECT_EQ(valores[11], "Frigo Sul Cobrança");                // Nome Cedente
  EXPECT_EQ(valores[41], "1");                                 // Imprime Comprovante Entrega
  EXPECT_EQ(valores[42], "Não receber após o vencimento");     // Observação
  EXPECT_EQ(valores[43], "01");                                // Posto Agência
  EXPECT_EQ(valores[50], "777");                               // Conta Correspondente (agency data)
  EXPECT_EQ(valores[52], "0");                                 // Desconto Abatimento Boleto
  // Storing a key also notes the user, the layout version and the day, but does not homologate the
  // pair: the flag is still 0.
  EXPECT_EQ(Valor("SELECT homologado || '/' || usuario_chave_boleto || '/' || versao_chave_boleto || '/' || "
                  "TO_CHAR(data_chave_boleto, 'DD/MM/YYYY') FROM korva_fin.homologacao_boleto"),
            "0/MARIA/1/15/03/2024");
  EXPECT_EQ(Valor("SELECT sequencial_conta_corrente || '/' || id_especie_cobranca || '/' || tipo || '/' || "
                  "sequencial_titulo_receber || '/' || usuario FROM korva_fin.historico_homologacao"),
            "10/2/B/1/MARIA");
  // The key is renewed at every boleto, and the same configuration scrambles differently. A
  // scramble starts from one of 256 random values, so two keys match by chance once in 256: a
  // few renewals must bring a different key, each reading back to the same configuration.
  std::string segunda = chave;
  // Starts at 1 for the check already made above, so that it can be compared with the number of
  // history rows at the end.
  int boletos = 1;
  // The bound allows four renewals. For all of them to repeat the first key by chance is about one
  // in 4.3 billion (256 to the fourth power).
  while (segunda == chave && boletos < 5) {
    driver_.ExpectMessage(kEmHomologacao, mrOk);
    ValidaHomologacaoBoletoLaser(*boleto_);
    ++boletos;
    segunda = Valor("SELECT chave_boleto FROM korva_fin.homologacao_boleto");
    EXPECT_EQ(CodificaTexto("D", segunda, ""), texto);
  }
  EXPECT_NE(segunda, chave);
  // Every check in homologation adds its own history row, even when the configuration is the same.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.historico_homologacao"), std::to_string(boletos));
  EXPECT_EQ(HomologacaoAtual().Id_homologacao_boleto, 0);  // cleared after the check
}

TEST_F(HomologacaoBoletoTest, AHomologatedCombinationRecordsEachChangedValue) {
  Homologa();
  // No message is announced: a homologated pair with an unchanged configuration passes silently.
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_FALSE(ExisteDivergenciaHomologacao());

  boleto_->V_PostoAgencia = "02";
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_EQ(Divergencias(), "Posto Agência=01>02");
  EXPECT_EQ(Valor("SELECT sequencial_conta_corrente || '/' || id_especie_cobranca || '/' || sequencial_titulo_receber "
                  "FROM korva_fin.divergencia_homologacao_boleto"),
            "10/2/1");

  // Each check keeps only its own divergences.
  boleto_->V_PostoAgencia = "01";
  // The branch post is back at 01, so the result below has to hold just the two new changes. That
  // 01 raises no divergence also shows that the check with 02 did not overwrite the stored key.
  boleto_->V_DadosAgenciaBoleto = "1234|5|||778|1";
  Configura("Frigo Sul Cobrança Ltda");
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_EQ(Divergencias(), "Conta Correspondente=777>778|Nome Cedente=Frigo Sul Cobrança>Frigo Sul Cobrança Ltda");
}

TEST_F(HomologacaoBoletoTest, TheTwoCorrespondentAccountValuesCarryOneLabelAtTheirOwnPositions) {
  std::vector<std::string> antes(58, "x");
  std::vector<std::string> depois = antes;
  depois[44] = "y";
  // Called directly, the comparison adds to the table without clearing it, so the rows of both
  // calls are there at the end. The clearing belongs to the full check.
  ComparaChaveHomologacao(antes, depois);
  depois = antes;
  depois[50] = "z";
  ComparaChaveHomologacao(antes, depois);
  EXPECT_EQ(Divergencias(), "Conta Correspondente=x>y|Conta Correspondente=x>z");
  // The label alone does not tell which of the two values changed, so a lookup by label would not
  // identify a position.
  EXPECT_EQ(RotuloChaveHomologacao(44), RotuloChaveHomologacao(50));
}

TEST_F(HomologacaoBoletoTest, ASeparatorInAConfiguredTextIsACountChange) {
  Homologa();
  // The bar in the name splits it in two, so the key has 59 values instead of 58.
  Configura("Frigo | Sul");
  driver_.ExpectMessage("Houve Alteração na quantidade de registro que compõem a chave de homologação!", mrOk);
  ValidaHomologacaoBoletoLaser(*boleto_);
  // The figures are one less than the number of values, 57 for 58 and 58 for 59. Just the count is
  // recorded: past the extra separator, values would be compared with their neighbours.
  EXPECT_EQ(Divergencias(), "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=57>58");
}

TEST_F(HomologacaoBoletoTest, AHomologatedCombinationWithoutKeyIsACountChange) {
  // Homologated without any check before it, so there is no stored key to compare with.
  db_.Execute("UPDATE korva_fin.homologacao_boleto SET homologado = 1");
  driver_.ExpectMessage("Houve Alteração na quantidade de registro que compõem a chave de homologação!", mrOk);
  ValidaHomologacaoBoletoLaser(*boleto_);
  // An empty key holds no values and is counted as -1, by the same rule that gives 57 for 58
  // values.
  EXPECT_EQ(Divergencias(), "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=-1>57");
}

TEST_F(HomologacaoBoletoTest, ALayoutVersionOtherThanOneBuildsNoText) {
  db_.Execute("UPDATE korva_fin.homologacao_boleto SET versao_chave_boleto = 2");
  driver_.ExpectMessage(kEmHomologacao, mrOk);
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_EQ(Valor("SELECT NVL(chave_boleto, '(vazia)') || '/' || versao_chave_boleto FROM korva_fin.homologacao_boleto"),
            "(vazia)/2");
  db_.Execute("UPDATE korva_fin.homologacao_boleto SET homologado = 1");
  // Under this version neither side has any text, so the counts agree and nothing is recorded.
  // With version 1 the same empty key is a count change.
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_FALSE(ExisteDivergenciaHomologacao());
}

TEST_F(HomologacaoBoletoTest, ACombinationWithoutHomologationRowIsNotChecked) {
  db_.Execute("DELETE FROM korva_fin.homologacao_boleto");
  // A leftover row from an earlier check. If the table were not cleared, the question below would
  // answer yes for a pair that is not checked at all.
  db_.Execute("INSERT INTO korva_fin.divergencia_homologacao_boleto (campo_alterado) VALUES ('antiga')");
  ValidaHomologacaoBoletoLaser(*boleto_);
  EXPECT_FALSE(ExisteDivergenciaHomologacao());  // the check starts by clearing the table
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.historico_homologacao"), "0");
}

TEST_F(HomologacaoBoletoTest, BoletoGenerationIsRefusedForADivergingConfiguration) {
  Homologa();
  // The question runs the check itself, so no separate call is needed before it.
  EXPECT_FALSE(DivergenciaHomologacaoBoleto(*boleto_));
  EXPECT_FALSE(boleto_->VDivergenciaHomologacao);

  boleto_->V_PostoAgencia = "02";
  // For the receivables' batch the refusal is an error (it becomes the receivable's inconsistency).
  boleto_->ImpressaoBoletoPelaTelaTituloReceber = true;
  // Caught by hand rather than with EXPECT_THROW, because the text matters: it is what the batch
  // reports for the receivable.
  try {
    DivergenciaHomologacaoBoleto(*boleto_);
    FAIL() << "a diverging configuration must be refused";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
  }
  // The flag is set before the error leaves the function, so the caller can still read it after
  // catching.
  EXPECT_TRUE(boleto_->VDivergenciaHomologacao);

  // Any other caller is told and sees the divergence report.
  boleto_->ImpressaoBoletoPelaTelaTituloReceber = false;
  // Cleared by hand so that the check at the end proves that this second call sets it again.
  boleto_->VDivergenciaHomologacao = false;
  driver_.ExpectMessage(
      "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!", mrOk);
  // -1 is a count the report cannot give, so the last check also fails if the preview never
  // opened.
  int linhas = -1;
  driver_.OnShowModal<TF_Preview>([&linhas](TF_Preview& preview) {
    // The preview belongs to the report form, which is how the test reaches the report's query.
    auto* relatorio = dynamic_cast<TF_Rel_DivergenciaHomologacao*>(preview.Owner());
    ASSERT_NE(relatorio, nullptr);
    data::Query& q = relatorio->Q_DivergenciaHomologacaoBoleto;
    // One row, although the question has run three times: each run starts from an empty divergence
    // table.
    linhas = q.RecordCount();
    EXPECT_EQ(q.FieldByName("CAMPO_ALTERADO").AsString(), "Posto Agência");
    EXPECT_EQ(q.FieldByName("BANCO").AsString(), "237 - Bradesco");
    EXPECT_EQ(q.FieldByName("AGENCIA").AsString(), "1234 - Centro");
    EXPECT_EQ(q.FieldByName("CONTA_CORRENTE").AsString(), "12345-6 - Cobrança");
    EXPECT_EQ(q.FieldByName("ESPECIE_COBRANCA_DESCRICAO").AsString(), "2 - Boleto");
    EXPECT_EQ(relatorio->ppRelatorio.FindElement("ppLabelTitulo")->Caption, "Divergências Homologação Boleto");
    // Closing the preview ends the modal step and lets the question return its answer.
    preview.Close();
  });
  // Here the refusal is the returned true, not an exception, so such a caller has to look at the
  // result.
  EXPECT_TRUE(DivergenciaHomologacaoBoleto(*boleto_));
  EXPECT_TRUE(boleto_->VDivergenciaHomologacao);
  EXPECT_EQ(linhas, 1);
}

}  // namespace
}  // namespace korva::test
