// Texts of the document service read without a network: error answers, the status text and the
// emission-mode tables.
#include <gtest/gtest.h>

#include "edoc/service/forma_emissao.h"
#include "edoc/service/service_errors.h"
#include "edoc/service/service_status.h"

namespace korva::edoc {
namespace {

TEST(ValidaException, RaisesTheServiceErrorNameAndText) {
  struct Caso {
    const char* retorno;
    const char* delimitador;
    const char* mensagem;  // nullptr: no error
  };
  const Caso casos[] = {
      {"ok", "|", nullptr},
      {"Lote recebido|EXCEPTIONAL", "|", "EXCEPTIONAL"},  // "EXCEPTION" anywhere counts
      {"EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada", "|",
       "EspdManNFeHandleNotFoundException Nota não encontrada"},
      {"exception|EErro|texto com | barra", "|", "EErro texto com | barra"},
      {"EXCEPTION;;EErro;;texto", ";;", "EErro texto"},
      {"EXCEPTION|só um campo", "|", "só um campo"},
      {"Exception sem delimitador", "|", "Exception sem delimitador"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.retorno);
    EXPECT_EQ(validaExceptionSemRetornarExcecao(caso.retorno), caso.mensagem != nullptr);
    if (!caso.mensagem) {
      EXPECT_NO_THROW(validaException(caso.retorno, caso.delimitador));
      continue;
    }
    try {
      validaException(caso.retorno, caso.delimitador);
      ADD_FAILURE();
    } catch (const EManagerEDoc& erro) {
      EXPECT_EQ(erro.Message(), caso.mensagem);
    }
  }
}

TEST(ValidarStatus, ReadsCaptionsAndModeIndex) {
  struct Caso {
    const char* retorno;
    const char* ambiente;
    const char* modo;
    int indice;
    const char* scan;
    const char* sefaz;
  };
  const Caso casos[] = {
      {"AMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nSCAN=Inativo;|\r\nNORMAL=Serviço em Operação|\r\n[Estatística]\r\nX=1",
       "Homologação", "Normal", 0, "ivo", "iço em Operação"},
      {"AMBIENTE=Produção\r\nMODOATUAL=FS\r\nSCAN=....Off\r\nNORMAL=....Ativo\r\n[Estatística]", "Produção", "FS", 1,
       "Off", "Ativo"},
      {"AMBIENTE=P\r\nMODOATUAL=SVCRS\r\nSCAN=\r\nNORMAL=\r\n[Estatística]", "P", "SVCRS", 2, "", ""},
      {"AMBIENTE=P\r\nMODOATUAL=EPEC\r\nSCAN=", "P", "EPEC", 3, "", ""},
      {"AMBIENTE=P\r\nMODOATUAL=Desconhecido\r\nSCAN=", "P", "Desconhecido", -1, "", ""},
      {"", "", "", -1, "", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.retorno);
    const TStatusServico status = validarStatus(caso.retorno);
    EXPECT_EQ(status.ambiente, caso.ambiente);
    EXPECT_EQ(status.modo, caso.modo);
    EXPECT_EQ(status.indiceModo, caso.indice);
    EXPECT_EQ(status.scan, caso.scan);
    EXPECT_EQ(status.sefaz, caso.sefaz);
  }
}

TEST(ValidarStatus, CertificateExpiryTakesFortyThreeCharacters) {
  EXPECT_FALSE(certificadoVencido("AMBIENTE=Produção"));
  EXPECT_EQ(certificadoVencido("Erro: certificado vencido em 31/12/2023 23:59:59 - renovar já por favor"),
            "Atenção! certificado vencido em 31/12/2023 23:59:59 ");
}

TEST(FormaEmissao, ModeBoxEntriesAndServiceWords) {
  struct Caso {
    int indice;
    const char* texto;
    int codigo;
    const char* descricao;
  };
  const Caso casos[] = {{0, "Normal", 1, "Normal"},  {1, "FS-DA (Desabilitado)", 5, "FS-DA"},
                        {2, "SVC-AN", 6, "SVC-AN"},  {2, "SVC-RS", 7, "SVC-RS"},
                        {3, "EPEC", 4, "EPEC"},      {-1, "", 1, "Normal"}};
  for (const Caso& caso : casos) {
    const TFormaEmissao forma = formaEmissaoNFe(caso.indice, caso.texto);
    EXPECT_EQ(forma.codigo, caso.codigo) << caso.texto;
    EXPECT_EQ(forma.descricao, caso.descricao) << caso.texto;
    EXPECT_EQ(forma.MotivoContingencia, "");
  }
  EXPECT_EQ(palavraModoServico("FS-DA"), "FSDA");
  EXPECT_EQ(palavraModoServico("SVC-AN"), "SVCAN");
  EXPECT_EQ(palavraModoServico("SVC-RS"), "SVCRS");
  EXPECT_EQ(palavraModoServico("EPEC"), "EPEC");
  EXPECT_EQ(palavraModoServico("Normal"), "Normal");
  EXPECT_EQ(carregarMotivosContingencia(""), std::vector<std::string>{});
  EXPECT_EQ(carregarMotivosContingencia("a;;b ; c;"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace korva::edoc
