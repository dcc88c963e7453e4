// Two clerks sending the same manifest at once: the other clerk takes it for sending after this
// clerk's selection was read in typing (as this clerk checks the notes of the manifest's load
// list); this clerk sends nothing of it and says so.
#include "edoc/mdfe/mdfe_fixture.h"
#include "support/other_clerk.h"
#include "support/sql_meeting_point.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TGerenciadorMDFe;

class MDFeEnvioConcorrenteTest : public MDFeFixture {};

TEST_F(MDFeEnvioConcorrenteTest, AManifestTheOtherClerkTookMeanwhileIsNotSentAgainAndTheClerkIsTold) {
  const int id = RomaneioComManifesto();
  Listar({id});
  OtherClerk outro(dir_.File("manager.db"));
  const char* const notasDoRomaneio = R"("korva_mat.nota_saida" as "ns", "korva_nfe.nota_fiscal" as "nf")";
  SqlMeetingPoint encontro(sql::SqliteHandle(database_->Handle()), notasDoRomaneio, [&] {
    outro.Execute("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = 'MARIA' WHERE id_mdfe = " +
                  std::to_string(id));
  });
  driver_.ExpectMessageContaining("O(s) MDFe 1 já foi(ram) enviado(s) por outro usuário", mrOk);
  NaPaginaMDFe([](TF_eDoc& form, TGerenciadorMDFe&) { form.btnEnvia->Click(); });

  ASSERT_TRUE(encontro.Met());
  for (const Lote& lote : service_.Lotes()) EXPECT_TRUE(lote.chaves.empty()) << lote.texto;
  EXPECT_EQ(SituacaoMDFe(id), "P");
  EXPECT_EQ(Coluna(id, "usuario_transmissao").AsString(), "MARIA");
}

}  // namespace
}  // namespace korva::test
