#include "layouts/notarel/certificado_inspecao_avulsa.h"

namespace korva {
namespace {

// One row per typed product and composition line of the product.
constexpr const char* kCertificadoAvulsa = R"(SELECT T.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,
       NVL(C.DESCRICAO, NVL(P.DESCRICAO_CERTIFICADO, P.DESCRICAO_FATURAMENTO)) DESCRICAO,
       T.PESO, T.VOLUME, T.NATUREZA,
       (SELECT SUM(PESO) FROM KORVA_VEN.TEMP_CERTIFICADO_AVULSA) PESO_TOTAL,
       (SELECT SUM(VOLUME) FROM KORVA_VEN.TEMP_CERTIFICADO_AVULSA) VOLUME_TOTAL
  FROM KORVA_VEN.TEMP_CERTIFICADO_AVULSA T, KORVA_VEN.PRODUTO P, KORVA_VEN.COMPOSICAO_CERTIFICADO C
 WHERE P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
   AND C.SEQUENCIAL_PRODUTO (+) = P.SEQUENCIAL_PRODUTO
 ORDER BY P.CODIGO_PRODUTO, T.SEQUENCIAL_PRODUTO, C.ID_COMPOSICAO_CERTIFICADO)";

}  // namespace

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa() : Q_Certificado_Avulsa("Data_Base"), Q_Empresa("Data_Base") {
  Q_Certificado_Avulsa.SQL.SetText(kCertificadoAvulsa);
  U_Certificado_Avulsa.Name = "U_Certificado_Avulsa";
  U_Certificado_Avulsa.InsertSQL.SetText(
      "INSERT INTO KORVA_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL_PRODUTO, PESO, VOLUME, NATUREZA) "
      "VALUES (:SEQUENCIAL_PRODUTO, :PESO, :VOLUME, :NATUREZA)");
  U_Certificado_Avulsa.ModifySQL.SetText(
      "UPDATE KORVA_VEN.TEMP_CERTIFICADO_AVULSA SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, PESO = :PESO, "
      "VOLUME = :VOLUME, NATUREZA = :NATUREZA WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO");
  U_Certificado_Avulsa.DeleteSQL.SetText(
      "DELETE FROM KORVA_VEN.TEMP_CERTIFICADO_AVULSA WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO");
  Q_Certificado_Avulsa.SetUpdateObject(&U_Certificado_Avulsa);
  Q_Certificado_Avulsa.SetCachedUpdates(true);

  // The Epson continuous form: 44 lines of 136 columns, six lines an inch, 17 cpi, previewed.
  RDprint1.TamanhoQteLinhas = 44;
  RDprint1.TamanhoQteColunas = 136;
  RDprint1.TamanhoQteLPP = print::TamanhoLPP::Seis;
  RDprint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  RDprint1.Acentuacao = print::Acentuacao::SemAcento;
  RDprint1.OpcoesPreview.Preview = true;
}

std::string TF_CertificadoInspecaoAvulsa::RemoveChar(const std::string& text) const {
  return TrocaQuebrasPorBrancos(text);
}

}  // namespace korva
