#pragma once
// The data contracts of the transport-management SOAP services, held as descriptions rather than
// one class per XML type: every data class (its class name, element twin, XML name, CLR namespace
// and its properties in declaration order) and every enumeration (values in ordinal order) is
// read once from a compact text table and kept in one registry shared by the four services.
// Class names belong to a service's module ("Cargas", "NFe", "CTe", "MDFe"): the same name may
// stand for different wire types in two services (the transport-document service's Empresa2 is
// the cargo-manifest service's Empresa4), and a contract with the same XML name and namespace is
// the same in all of them, so a module declares it once and the others name it with "same".
//
// Table syntax, one entry per line ('#' starts a comment line):
//   module <Module>        the module of the lines that follow ("Cargas" until one is named)
//   class <Class> <ElementClass> <XmlName> <ClrNamespace> [plain]: <Prop> <type>; <Prop> <type>; ...
//   same <Module>: <Class> <Class>=<ItsClass> ...   classes of this module that are classes of
//                          that module, under the same name or another one
//   enum <Name> <XmlName> <ClrNamespace>: <Value> <Value> ...
// Enumerations are shared by name: a name declared again must carry the same values.
// A class name is given as "<Module>.<Class>", or bare for the load service's.
// Property types: string, int, int64, bool, double, decimal, datetime, any, stream,
// enum:<Enum>, <Class> (an owned object), and arrays [string], [int], [any], [enum:<Enum>],
// [<Class>], each optionally followed by "/<ItemName>" (default: the item type's XML name).
// "plain" marks the classes without specified flags, whose properties are always written.
#include <map>
#include <string>
#include <vector>

namespace korva::integrations::contratos {

enum class TipoValor { Texto, Inteiro, Inteiro64, Logico, Duplo, Decimal, DataHora, Qualquer, Fluxo, Enumerado, Objeto };

struct Propriedade {
  std::string nome;
  TipoValor tipo = TipoValor::Texto;
  bool lista = false;      // an array of `tipo`
  std::string referencia;  // the class or enumeration of an object or enumeration (item)
  std::string nomeItem;    // item element name of an array
};

struct ClasseContrato {
  std::string modulo;  // the module whose names its references use
  std::string classe;
  std::string elemento;
  std::string xml;
  std::string clr;
  bool simples = false;  // no specified flags: every property is always written
  std::vector<Propriedade> propriedades;

  std::string Namespace() const;
  // The property of that name; nullptr when the class has none.
  const Propriedade* Busca(const std::string& nome) const;
  // The property of that name; Exception when the class has none.
  const Propriedade& Prop(const std::string& nome) const;
};

struct Enumeracao {
  std::string nome;
  std::string xml;
  std::string clr;
  std::vector<std::string> valores;

  std::string Namespace() const;
  // Ordinal of a value name; -1 when the name is not a value.
  int Ordinal(const std::string& valor) const;
};

// The modules of the four services.
inline constexpr const char* kModuloCargas = "Cargas";
inline constexpr const char* kModuloNFe = "NFe";
inline constexpr const char* kModuloCTe = "CTe";
inline constexpr const char* kModuloMDFe = "MDFe";

// A property (or parameter) of a table type: "int", "[Veiculo4/Veiculo]", "enum:TipoTomador" …
Propriedade TipoPropriedade(const std::string& nome, std::string tipo);

// The WCF data-contract namespace of a CLR namespace, and the two WCF namespaces of the arrays of
// built-in types and of StreamBody.
std::string NamespaceDataContract(const std::string& clr);
inline constexpr const char* kNamespaceArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char* kNamespaceMensagem = "http://schemas.microsoft.com/Message";

class RegistroContratos {
 public:
  // Reads a table (syntax above); a malformed line, or an enumeration declared again with other
  // values, raises with the line.
  void Registra(const std::string& tabela);
  // The class of that name in the module (following "same"); Exception when there is none.
  const ClasseContrato& Classe(const std::string& modulo, const std::string& classe) const;
  // "<Module>.<Class>", or a bare name of the load service.
  const ClasseContrato& Classe(const std::string& classe) const;
  const Enumeracao& Enum(const std::string& nome) const;
  bool TemClasse(const std::string& modulo, const std::string& classe) const;
  bool TemClasse(const std::string& classe) const;
  bool TemEnum(const std::string& nome) const { return enums_.count(nome) > 0; }
  // Every object, enumeration and item reference of every class, and every "same", names a
  // registered entry; the unresolved ones as "Module.Class.Prop -> Name".
  std::vector<std::string> ReferenciasPendentes() const;
  // The wire types (XML name and namespace) declared by two classes whose properties differ in
  // name, order or kind, as "XmlName namespace: Module.Class / Module.Class".
  std::vector<std::string> DefinicoesDivergentes() const;
  // Names the array items left without a name after their item type's XML name; run once every
  // table is read, since an item type may come from a later table.
  void CompletaNomesItens();
  // The declared classes by "<Module>.<Class>", and the names of a module's classes, declared
  // or taken with "same", in the order they were read.
  const std::map<std::string, ClasseContrato>& Classes() const { return classes_; }
  std::vector<std::string> NomesClasses(const std::string& modulo) const;
  const std::map<std::string, Enumeracao>& Enums() const { return enums_; }

 private:
  std::map<std::string, ClasseContrato> classes_;
  std::map<std::string, std::string> mesmas_;  // "<Module>.<Class>" -> the same class elsewhere
  std::map<std::string, std::vector<std::string>> nomes_;  // module -> class names in reading order
  std::map<std::string, Enumeracao> enums_;
};

// The one registry of the library, filled with every contract table at first use.
const RegistroContratos& Contratos();

}  // namespace korva::integrations::contratos
