// The certificate form's closing blocks printed on their own: the Lumarte certificate's two
// layouts (with METODO_C or not, with or without the company's data), the Ravolto block's origin
// and S.I.F. list under either billing method, and the width rules shared by all blocks.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"

namespace korva::test {
namespace {

class CertificadoBlocosTest : public CertificateTest {
 protected:
  CertificadoBlocosTest() {
    form.Q_SIF.SQL.Add("SELECT '1234' SIF FROM DUAL UNION ALL SELECT '5678' SIF FROM DUAL "
                       "UNION ALL SELECT '9012' SIF FROM DUAL");
    form.Consignatario_Ini = "MERCADO CENTRAL";
    form.Destino_Ini = "SAO PAULO";
    form.Total_Formulario_Qtde = 1234.5;
    form.Total_Formulario_Peso = 98765.4321;
    form.Col = 3;
  }
  void MetodoC() { db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')"); }
  void RunCertificado() {
    Run([](TF_CertificadoInspecao** f) { (*f)->ImprimeTotaisCertificadoSanitarioLumarte(); });
  }
  void RunRavolto() {
    Run([](TF_CertificadoInspecao** f) { (*f)->ImprimeTotaisGuiaTransitoRavolto(); });
  }
  // The text at a column given before the form's column shift.
  std::optional<std::string> At(int line, int column) const { return TextAt(0, line, form.Col + column); }
};

TEST_F(CertificadoBlocosTest, LumarteCertificateWithoutMetodoC) {
  AddRow({.observacao = Observation(100)});
  form.edObsGeral.Text = "MANTER CONGELADO";
  form.edit_data_emissao.Date = EncodeDate(2026, 7, 9);
  struct Case {
    int imprimeDados;
  };
  for (const Case c : {Case{0}, Case{1}}) {
    SCOPED_TRACE(c.imprimeDados);
    output->jobs.clear();
    ImprimeDados(c.imprimeDados);
    RunCertificado();
    // The host's totals print as they stand, the quantity in width 10.
    EXPECT_EQ(At(23, 77), AlinhaDireita("98.765,432", 15));
    EXPECT_EQ(At(23, 97), AlinhaDireita("1.234,50", 10));
    EXPECT_EQ(At(23, 30), "101/102");
    EXPECT_EQ(At(23, 60), "A");
    EXPECT_EQ(At(23, 113), "0 GRAUS");
    EXPECT_EQ(At(25, 15), "MANTER CONGELADO");
    EXPECT_EQ(FontAt(0, 25, form.Col + 15), print::FontSet(print::Fonte::expandido));
    EXPECT_EQ(At(27, 33), "FERUNTO");
    EXPECT_EQ(At(27, 103), "MERCADO CENTRAL");
    EXPECT_EQ(At(28, 52), " 1234");
    EXPECT_EQ(At(28, 57), " 5678");
    EXPECT_EQ(At(28, 62), " 9012");
    EXPECT_EQ(At(29, 96), "SAO PAULO");
    EXPECT_EQ(At(30, 100), "L-99");
    EXPECT_EQ(At(31, 87), "02");
    // No observation pieces and no "Totais" caption outside METODO_C.
    EXPECT_EQ(At(29, 74), std::nullopt);
    EXPECT_EQ(At(22, 80), std::nullopt);
    // The typed issue date wins over the note's.
    EXPECT_EQ(At(34, 94), "09");
    EXPECT_EQ(At(34, 106), "Julho");
    EXPECT_EQ(At(34, 135), "2026");
    if (c.imprimeDados == 1) {
      EXPECT_EQ(At(26, 37), "CAMPINAS");
      EXPECT_EQ(At(26, 103), "FRIGORIFICO");
      // The plant's own S.I.F. ends where the list of the lots' S.I.F. starts to print.
      EXPECT_EQ(At(28, 47), "S.I.F.");
      EXPECT_EQ(At(28, 103), "FRIGORIFICO");
      EXPECT_EQ(At(29, 39), "Rodoviário - CAMINHAO BAU");
      EXPECT_EQ(At(34, 55), std::nullopt);
    } else {
      EXPECT_EQ(At(26, 37), std::nullopt);
      EXPECT_EQ(At(28, 47), std::nullopt);
      EXPECT_EQ(At(29, 35), "CAMINHAO BAU");
      EXPECT_EQ(At(34, 55), "CAMPINAS");
    }
  }
  EXPECT_EQ(form.Col, 3);  // the S.I.F. list restores the shift
}

TEST_F(CertificadoBlocosTest, LumarteCertificateUnderMetodoCTakesTheRunningTotalsAndTheNoteDate) {
  MetodoC();
  AddRow({.observacao = "  " + Observation(200)});
  form.Total_Quantidade = 7;
  form.Total_Peso = 321.5;
  form.edit_remetente.Text = "REMETENTE DIGITADO";
  RunCertificado();
  EXPECT_EQ(form.Total_Formulario_Qtde, 7);
  EXPECT_EQ(form.Total_Formulario_Peso, 321.5);
  EXPECT_EQ(At(22, 80), "Totais");
  EXPECT_EQ(At(22, 88), AlinhaDireita("321,500", 15));
  EXPECT_EQ(At(22, 107), AlinhaDireita("7,00", 12));
  EXPECT_EQ(At(23, 25), "101/102");
  EXPECT_EQ(At(23, 129), "0 GRAUS");
  EXPECT_EQ(At(25, 28), "CAMPINAS");
  EXPECT_EQ(At(25, 92), "REMETENTE DIGITADO");
  EXPECT_EQ(At(26, 27), "LUMARTE");  // the layout's own brand, not the report's
  EXPECT_EQ(At(26, 96), "MERCADO CENTRAL");
  EXPECT_EQ(At(27, 93), "TRANSPORTES SUL");
  EXPECT_EQ(At(27, 52), "S.I.F.");
  EXPECT_EQ(At(27, 58), " 1234");
  EXPECT_EQ(At(28, 27), "CAMINHAO BAU");
  EXPECT_EQ(At(28, 88), "SAO PAULO");
  // 82 + 82 characters of the observation; the last 36 are dropped.
  EXPECT_EQ(At(29, 74), Observation(82));
  EXPECT_EQ(At(30, 74), Observation(164).substr(82));
  EXPECT_EQ(At(30, 20), "L-99");
  EXPECT_EQ(At(31, 93), "02");
  // Without the company's data: its city with the note's date (02/01/2024).
  EXPECT_EQ(At(33, 71), "CAMPINAS");
  EXPECT_EQ(At(33, 109), "02");
  EXPECT_EQ(At(33, 121), "Janeiro");
  EXPECT_EQ(At(33, 150), "2024");
  EXPECT_EQ(FontAt(0, 33, form.Col + 150), print::FontSet(print::Fonte::normal));
}

TEST_F(CertificadoBlocosTest, TransferSplitAndNoCopiesOnTheLumarteCertificate) {
  MetodoC();
  AddRow({});
  form.CheckBox2.Checked = true;
  form.edtPontoEmbarque.Text = "PORTO";
  form.edtRemetente.Text = "REMETENTE TRANSF";
  form.edit_remetente.Text = "IGNORADO";
  form.edtMarca.Text = "MARCA TRANSF";
  form.edtEstabelecimentoOrigem.Text = "ORIGEM TRANSF";
  form.edtEmbarcador.Text = "EMBARCADOR TRANSF";
  form.edVias.Value = 0;
  RunCertificado();
  EXPECT_EQ(At(25, 28), "PORTO");
  EXPECT_EQ(At(25, 92), "REMETENTE TRANSF");
  EXPECT_EQ(At(26, 27), "MARCA TRANSF");
  EXPECT_EQ(At(27, 36), "ORIGEM TRANSF");
  EXPECT_EQ(At(27, 93), "EMBARCADOR TRANSF");
  EXPECT_EQ(At(31, 93), std::nullopt);
}

TEST_F(CertificadoBlocosTest, RavoltoOriginAndSifListFollowTheBillingMethod) {
  AddRow({});
  RunRavolto();
  // Without METODO_C: the host's totals, the caption and blank-led numbers, no origin line.
  EXPECT_EQ(At(23, 71), AlinhaDireita("98.765,432", 15));
  EXPECT_EQ(At(23, 92), AlinhaDireita("1.234,50", 9));
  EXPECT_EQ(At(26, 39), std::nullopt);
  EXPECT_EQ(At(26, 45), "S.I.F.");
  EXPECT_EQ(At(26, 50), " 1234");
  EXPECT_EQ(At(26, 55), " 5678");
  EXPECT_EQ(At(29, 75), "02");

  output->jobs.clear();
  MetodoC();
  RunRavolto();
  EXPECT_EQ(At(26, 39), "FERUNTO - S.I");  // up to the list of the lots' S.I.F.
  EXPECT_EQ(At(26, 45), std::nullopt);
  EXPECT_EQ(At(26, 52), ",1234");
  EXPECT_EQ(At(26, 57), ",5678");
  EXPECT_EQ(At(26, 62), ",9012");
  EXPECT_EQ(At(29, 80), "02");
  EXPECT_EQ(form.Col, 3);
}

}  // namespace
}  // namespace korva::test
