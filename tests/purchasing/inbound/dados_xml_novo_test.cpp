// The received-XML settings screen: which settings move an imported file into the backup folder.
#include "nota_entrada_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "purchasing/inbound/f_dados_xml_novo.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

class DadosXmlNovoTest : public NotaEntradaFixture {
 protected:
  DadosXmlNovoTest() {
    std::filesystem::create_directory(pasta_.File("entrada"));
    std::filesystem::create_directory(pasta_.File("backup"));
    std::ofstream(pasta_.File("entrada/cte.xml")) << "<cteProc>lido do disco</cteProc>";
    dados_ = CreateForm<purchasing::TF_Dados_XML_Novo>();
    dados_->CaminhoChaveAcesso = pasta_.File("entrada");
    dados_->CaminhoChaveAcessoBackup = pasta_.File("backup");
    dados_->NomeArquivoImportado = "cte.xml";
    dados_->sXML = "<cteProc>importado</cteProc>";
  }
  static std::string Texto(const std::string& arquivo) {
    std::ifstream entrada(arquivo);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }

  TempDir pasta_;
  Owned<purchasing::TF_Dados_XML_Novo> dados_;
};

TEST_F(DadosXmlNovoTest, OnlyACTeImportedFromAFolderIsMovedIntoTheBackupFolder) {
  // As created (never shown): NF-e, one file. Nothing moves.
  EXPECT_EQ(dados_->RGPTIPO->ItemIndex(), 0);
  EXPECT_EQ(dados_->RGTipoImportacao->ItemIndex(), 0);
  EXPECT_TRUE(dados_->edt_ChaveAcesso->Text().empty());
  const struct {
    int tipo, importacao;
  } parados[] = {{0, 0}, {1, 0}, {0, 1}};
  for (const auto& caso : parados) {
    dados_->RGPTIPO->SetItemIndex(caso.tipo);
    dados_->RGTipoImportacao->SetItemIndex(caso.importacao);
    dados_->moverXML();
    EXPECT_TRUE(std::filesystem::exists(pasta_.File("entrada/cte.xml"))) << caso.tipo << caso.importacao;
    EXPECT_FALSE(std::filesystem::exists(pasta_.File("backup/cte.xml"))) << caso.tipo << caso.importacao;
  }

  dados_->RGPTIPO->SetItemIndex(1);
  dados_->RGTipoImportacao->SetItemIndex(1);
  dados_->moverXML();
  EXPECT_FALSE(std::filesystem::exists(pasta_.File("entrada/cte.xml")));
  EXPECT_EQ(Texto(pasta_.File("backup/cte.xml")), "<cteProc>importado</cteProc>") << "the text as loaded is saved";

  // The file is gone from the import folder: a second call finds nothing to move.
  dados_->sXML = "outro";
  dados_->moverXML();
  EXPECT_EQ(Texto(pasta_.File("backup/cte.xml")), "<cteProc>importado</cteProc>");
}

TEST_F(DadosXmlNovoTest, ABackupFolderThatCannotBeWrittenKeepsTheImportedFile) {
  dados_->RGPTIPO->SetItemIndex(1);
  dados_->RGTipoImportacao->SetItemIndex(1);
  dados_->CaminhoChaveAcessoBackup = pasta_.File("nao-existe");
  EXPECT_THROW(dados_->moverXML(), Exception);
  EXPECT_TRUE(std::filesystem::exists(pasta_.File("entrada/cte.xml")));
}

}  // namespace
}  // namespace korva::test
